// The wide command line holds the characters typed; it is split into arguments by the system's
// rules (CommandLineToArgvW) and converted to UTF-8 here, the one place where they change form.

#include "settings/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

namespace pellox {

namespace {

std::string Utf8(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Only when the system is out of memory: the C library's arguments are all there is.
        return {argv, argv + argc};
    }
    std::vector<std::string> texts;
    for (int index = 0; index < count; ++index) {
        texts.push_back(Utf8(wide[index]));
    }
    LocalFree(wide);
    return texts;
}

} // namespace pellox
