// A window program gets an output only when it is redirected to a file or a pipe. Typed in cmd,
// it is not waited for: an answer written to that console would come after the next prompt and
// be typed over. So the answer shows in a message box, unless it has an output to go to.

#include "ui/ShowAnswer.h"

#include "ui/HelpAndVersion.h"

#include <windows.h>

#include <cstdio>

namespace pellox {

namespace {

bool Redirected(HANDLE output)
{
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        return false;
    }
    const DWORD type = GetFileType(output);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

} // namespace

int ShowAnswer(const std::string& text, const QString& title)
{
    if (Redirected(GetStdHandle(STD_OUTPUT_HANDLE))) {
        return WriteAnswer(text, stdout, stderr);
    }
    const QString wide = QString::fromStdString(text);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(wide.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()), MB_OK | MB_ICONINFORMATION);
    return 0;
}

} // namespace pellox
