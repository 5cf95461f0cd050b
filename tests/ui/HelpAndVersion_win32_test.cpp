// pellox.exe --help and --version as a Windows user meets them: typed in cmd, the answer shows in
// that console; redirected, it goes to the file; started with no console at all, it shows in a
// message box. The test's own console (code page 932) is read back.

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

TEST_F(PelloxAnswerTest, TypedInAConsoleTheAnswerShowsThere)
{
    for (const char* option : {"--version", "--help"}) {
        const test::ConsoleScreen screen;
        EXPECT_EQ(StartedProgram(PELLOX_PATH, option, Attach::NoStreams).Wait(), 0U) << option;
        const std::string shown = screen.Shown();
        EXPECT_EQ(
            shown.rfind(option == std::string("--version") ? Version + "\n" : "Usage: pellox [OPTIONS]\n", 0),
            0U)
            << option << ":\n"
            << shown;
    }
}

TEST_F(PelloxAnswerTest, RedirectedTheAnswerGoesToTheFile)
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

// Started from Explorer or a shortcut: no console of its own, and none to attach to.
TEST(PelloxAnswerWithoutConsole, TheAnswerShowsInAMessageBox)
{
    FreeConsole();
    const StartedProgram pellox(PELLOX_PATH, "--version", Attach::Detached);
    FoundBox found{pellox.Id()};
    for (int tries = 0; tries < 200 && found.Box == nullptr; ++tries) {
        Sleep(50);
        EnumWindows(FindBoxOf, reinterpret_cast<LPARAM>(&found));
    }
    ASSERT_NE(found.Box, nullptr) << "no message box of pellox.exe appeared";
    wchar_t title[64] = {};
    GetWindowTextW(found.Box, title, 64);
    EXPECT_EQ(test::Utf8(title), "Pellox");
    // A message box holds its text in the static control with the id 0xFFFF.
    wchar_t text[256] = {};
    GetDlgItemTextW(found.Box, 0xFFFF, text, 256);
    EXPECT_EQ(test::Utf8(text), Version + "\n");
    PostMessageW(found.Box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(pellox.Wait(), 0U);
}

} // namespace
} // namespace pellox
