// A window program gets an output only when it is redirected to a file or a pipe. Typed in a
// console, it can attach to that console; started from Explorer or a shortcut, it has none.

#include "ui/ShowAnswer.h"

#include "ui/HelpAndVersion.h"

#include <windows.h>

#include <cstdio>

namespace pellox {

namespace {

bool Redirected(HANDLE output)
{
    return output != nullptr && output != INVALID_HANDLE_VALUE &&
           (GetFileType(output) == FILE_TYPE_DISK || GetFileType(output) == FILE_TYPE_PIPE);
}

// Writes to the console that this process has attached to.
int WriteToConsole(const QString& text)
{
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    const bool done = WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()),
                                    static_cast<DWORD>(text.size()), &written, nullptr) &&
                      written == static_cast<DWORD>(text.size());
    CloseHandle(console);
    return done ? 0 : 1;
}

} // namespace

int ShowAnswer(const std::string& text, const QString& title)
{
    if (Redirected(GetStdHandle(STD_OUTPUT_HANDLE))) {
        return WriteAnswer(text, stdout, stderr);
    }
    const QString wide = QString::fromStdString(text);
    // Wine gives a window program its parent's console itself, which the attaching then finds.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED) {
        return WriteToConsole(wide);
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(wide.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()), MB_OK | MB_ICONINFORMATION);
    return 0;
}

} // namespace pellox
