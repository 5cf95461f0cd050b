/*
 * Gives the test process its own console, starts programs against it or against files, and
 * collects what they wrote. Handles of screens and files are created inheritable, because a child
 * started with given streams can use them only if it inherits them. A test passes those handles in
 * Streams, waits for the program to end, then reads the screen or the file. Each class closes its
 * handles in its destructor.
 */
#include "WindowsConsole.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pellox::test {

namespace {

constexpr SHORT Width = 160;
constexpr SHORT Rows = 60;

SECURITY_ATTRIBUTES Inherited() { return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

} // namespace

std::string Utf8(std::wstring_view wide)
{
    // The length is passed explicitly, so the view needs no terminator and none is counted in the
    // result. The first call only measures; the second fills the string. Empty input measures 0
    // and gives an empty string.
    const int size = static_cast<int>(wide.size());
    std::string text(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr,
                        nullptr);
    return text;
}

std::wstring Wide(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

bool OpenJapaneseConsole()
{
    // A process can have only one console, so AllocConsole would fail while another is still
    // attached.
    FreeConsole();
    return AllocConsole() && SetConsoleOutputCP(932);
}

ConsoleScreen::ConsoleScreen()
{
    SECURITY_ATTRIBUTES inherited = Inherited();
    handle_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &inherited, CONSOLE_TEXTMODE_BUFFER, nullptr);
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetConsoleScreenBufferSize(handle_, COORD{Width, Rows}));
    EXPECT_TRUE(SetConsoleActiveScreenBuffer(handle_));
}

ConsoleScreen::~ConsoleScreen() { CloseHandle(handle_); }

std::string ConsoleScreen::Shown() const
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    EXPECT_TRUE(GetConsoleScreenBufferInfo(handle_, &info));
    std::string shown;
    // The cursor's row is the last one read, so output ending in a newline gives a final empty
    // line.
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        EXPECT_TRUE(ReadConsoleOutputCharacterW(handle_, line.data(), static_cast<DWORD>(line.size()),
                                                COORD{0, row}, &read));
        line.resize(read);
        // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole line
        // is erased. For "ab" followed by blanks it returns 1, and erasing starts at 2.
        line.erase(line.find_last_not_of(L' ') + 1);
        shown += Utf8(line) + (row < info.dwCursorPosition.Y ? "\n" : "");
    }
    return shown;
}

StartedProgram::StartedProgram(const std::string& program, const std::string& arguments, Attach attach,
                               Streams streams)
{
    // The quotes keep a program path with spaces in one piece, since no separate application name
    // is passed. CreateProcessW may write to this buffer, so it must not be const.
    std::wstring command = L"\"" + Wide(program) + L"\" " + Wide(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without streams given, none: Wine would otherwise hand a window program the console's.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = streams.Out;
    startup.hStdError = streams.Errors;
    const DWORD flags = attach == Attach::Detached ? DETACHED_PROCESS : 0;
    // Handles are inherited only for GivenStreams.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, attach == Attach::GivenStreams, flags,
                        nullptr, nullptr, &startup, &process_)) {
        ADD_FAILURE() << "cannot start " << program << ": error " << GetLastError();
        // A null process handle makes Wait return ~0 and the destructor do nothing.
        process_ = {};
    }
}

StartedProgram::~StartedProgram()
{
    if (process_.hProcess == nullptr) {
        return;
    }
    // A zero timeout only asks whether the program is still running.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

DWORD StartedProgram::Wait(DWORD milliseconds) const
{
    DWORD status = ~DWORD{0};
    if (process_.hProcess == nullptr ||
        WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &status)) {
        return ~DWORD{0};
    }
    return status;
}

// The process id in the name keeps test processes running at the same time from sharing a file.
RedirectedFile::RedirectedFile(const char* name)
    : path_(testing::TempDir() + "pellox-console-" + std::to_string(GetCurrentProcessId()) + "-" + name)
{
    SECURITY_ATTRIBUTES inherited = Inherited();
    // FILE_SHARE_READ lets Bytes open the file by its path while this handle is still open for
    // writing.
    handle_ = CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_TEMPORARY, nullptr);
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
}

RedirectedFile::~RedirectedFile()
{
    // The handle doesn't share deletion, so it must be closed before the file can be deleted.
    CloseHandle(handle_);
    DeleteFileA(path_.c_str());
}

std::string RedirectedFile::Bytes() const
{
    // Binary mode keeps line endings as the program wrote them.
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace pellox::test
