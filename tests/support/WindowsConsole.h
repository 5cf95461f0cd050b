#pragma once
// A console of the test's own, as a Japanese user's cmd has it (code page 932), the programs it
// starts attached to it, and what its screen shows, read back as the console holds it.

#include <windows.h>

#include <string>
#include <string_view>

namespace pellox::test {

std::string Utf8(std::wstring_view wide);
std::wstring Wide(std::string_view text);

// Gives this process a console of its own in code page 932; false when it cannot.
bool OpenJapaneseConsole();

// A fresh screen of the console, wide enough that no line wraps. Active, so that a program that
// opens the console itself (CONOUT$) writes to it; inheritable, so that it can be a program's
// standard output.
class ConsoleScreen {
public:
    ConsoleScreen();
    ~ConsoleScreen();
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;

    HANDLE Handle() const { return handle_; }
    // What the screen shows as UTF-8, each line up to the cursor's without the blanks after it.
    std::string Shown() const;

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// How a started program meets the console: its standard streams are the given handles, or it
// has none, as a window program typed in cmd has, or it is started away from any console.
struct Streams {
    HANDLE Out = nullptr;
    HANDLE Errors = nullptr;
};
enum class Attach { GivenStreams, NoStreams, Detached };

// A program started with the arguments, ended (killed) when it is gone out of scope unless it
// has ended by then.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::string& arguments, Attach attach,
                   Streams streams = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    // Its exit code once it has ended, or ~0 when it has not within the time.
    DWORD Wait(DWORD milliseconds = 20000) const;

private:
    PROCESS_INFORMATION process_{};
};

// A scratch file that a program inherits as a redirected stream, read back as bytes.
class RedirectedFile {
public:
    explicit RedirectedFile(const char* name);
    ~RedirectedFile();
    RedirectedFile(const RedirectedFile&) = delete;
    RedirectedFile& operator=(const RedirectedFile&) = delete;

    HANDLE Handle() const { return handle_; }
    std::string Bytes() const;

private:
    std::string path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace pellox::test
