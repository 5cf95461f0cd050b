// pellox.exe --help and --version as a Windows user meets them: typed in cmd, which does not wait
// for a window program, or started with no console at all, the answer shows in a message box and
// nothing is written to the console; redirected to a file or a pipe (`pellox.exe --version |
// findstr .`), it goes there. The test's own console (code page 932) is read back.

#include "WindowsConsole.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace pellox {
namespace {

using test::Attach;
using test::StartedProgram;

const std::string Version = "pellox " PELLOX_VERSION;

class PelloxAnswerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenJapaneseConsole()); }
};

struct FoundBox {
    DWORD Process = 0;
    HWND Box = nullptr;
};

BOOL CALLBACK FindBoxOf(HWND window, LPARAM found)
{
    auto& search = *reinterpret_cast<FoundBox*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (process == search.Process && IsWindowVisible(window) && std::wstring(className) == L"#32770") {
        search.Box = window;
        return FALSE;
    }
    return TRUE;
}

// The message box of the program, once it shows, or none when the program ends (or hangs for
// 20 s) without one.
HWND BoxOf(const StartedProgram& program)
{
    FoundBox found{program.Id()};
    const ULONGLONG end = GetTickCount64() + 20000;
    while (found.Box == nullptr && GetTickCount64() < end && program.Wait(50) == ~DWORD{0}) {
        EnumWindows(FindBoxOf, reinterpret_cast<LPARAM>(&found));
    }
    return found.Box;
}

// Typed in cmd (no streams of its own) or started from Explorer (no console at all).
TEST_F(PelloxAnswerTest, WithoutARedirectedOutputTheAnswerShowsInAMessageBox)
{
    for (const Attach attach : {Attach::NoStreams, Attach::Detached}) {
        for (const char* option : {"--version", "--help"}) {
            const test::ConsoleScreen screen;
            const StartedProgram pellox(PELLOX_PATH, option, attach);
            const HWND box = BoxOf(pellox);
            ASSERT_NE(box, nullptr) << option << ": pellox.exe ended without a message box";
            wchar_t title[64] = {};
            GetWindowTextW(box, title, 64);
            EXPECT_EQ(test::Utf8(title), "Pellox");
            // A message box holds its text in the static control with the id 0xFFFF.
            wchar_t text[1024] = {};
            GetDlgItemTextW(box, 0xFFFF, text, 1024);
            EXPECT_EQ(test::Utf8(text).rfind(option == std::string("--version") ? Version + "\n"
                                                                                : "Usage: pellox [OPTIONS]\n",
                                             0),
                      0U)
                << option << ":\n"
                << test::Utf8(text);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            EXPECT_EQ(pellox.Wait(), 0U);
            EXPECT_EQ(screen.Shown(), "") << option;
        }
    }
}

TEST_F(PelloxAnswerTest, RedirectedToAFileTheAnswerGoesThere)
{
    const test::ConsoleScreen screen;
    const test::RedirectedFile out("out");
    const test::RedirectedFile errors("errors");
    EXPECT_EQ(StartedProgram(PELLOX_PATH, "--version", Attach::GivenStreams, {out.Handle(), errors.Handle()})
                  .Wait(),
              0U);
    // A Windows text stream ends its lines with CR LF.
    EXPECT_EQ(out.Bytes(), Version + "\r\n");
    EXPECT_EQ(errors.Bytes(), "");
    EXPECT_EQ(screen.Shown(), "");
}

// `pellox.exe --version | findstr .`: cmd waits for a pipe's programs, and the answer arrives.
TEST_F(PelloxAnswerTest, IntoAPipeTheAnswerGoesThrough)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    ASSERT_TRUE(CreatePipe(&reading, &writing, &inherited, 0));
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    const test::RedirectedFile errors("errors");
    DWORD status = 0;
    {
        // A program that waits on a box instead is ended here.
        const StartedProgram pellox(PELLOX_PATH, "--version", Attach::GivenStreams,
                                    {writing, errors.Handle()});
        status = pellox.Wait();
    }
    CloseHandle(writing);
    std::string bytes;
    char piece[256];
    DWORD read = 0;
    while (ReadFile(reading, piece, sizeof piece, &read, nullptr) && read > 0) {
        bytes.append(piece, read);
    }
    CloseHandle(reading);
    EXPECT_EQ(status, 0U);
    EXPECT_EQ(bytes, Version + "\r\n");
    EXPECT_EQ(errors.Bytes(), "");
}

} // namespace
} // namespace pellox
