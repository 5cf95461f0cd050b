// A console is told apart from a file or a pipe by whether it has a console mode; a console
// gets UTF-16 through WriteConsoleW, anything else the UTF-8 bytes through the C library.

#include "cli/ConsoleWrite.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <io.h>
#include <string>

namespace pellox {

namespace {

// Older consoles refuse one write of much more than 64 KiB.
constexpr std::size_t ConsolePiece = 8192;

bool WriteConsole(std::string_view text, HANDLE console)
{
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    for (std::size_t start = 0; start < wide.size();) {
        std::size_t piece = std::min(ConsolePiece, wide.size() - start);
        // A surrogate pair stays within one write.
        if (start + piece < wide.size() && IS_HIGH_SURROGATE(wide[start + piece - 1])) {
            --piece;
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + start, static_cast<DWORD>(piece), &written, nullptr) ||
            written == 0) {
            errno = EIO;
            return false;
        }
        start += written;
    }
    return true;
}

} // namespace

bool WriteText(std::string_view text, std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    }
    // What the C library holds for the stream goes first, so that the order stays.
    return std::fflush(stream) == 0 && WriteConsole(text, handle);
}

} // namespace pellox
