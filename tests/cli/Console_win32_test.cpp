// pellox-cli.exe in a real Windows console set to code page 932, as a Japanese user's cmd has
// it: the test makes a console of its own, runs pellox-cli attached to it and reads back what
// the console shows. Redirected to a file, the same text arrives as its UTF-8 bytes.

#include "WindowsConsole.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <string>

namespace pellox {
namespace {

using test::Attach;
using test::ConsoleScreen;

// The window's settings key, with a FixNumber that is no text, as another program might leave it.
class MistypedFixNumber {
public:
    MistypedFixNumber()
    {
        const DWORD forty = 40;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key_, &disposition_),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key_, "FixNumber", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&forty),
                                 sizeof forty),
                  ERROR_SUCCESS);
    }
    ~MistypedFixNumber()
    {
        RegDeleteValueA(key_, "FixNumber");
        RegCloseKey(key_);
        if (disposition_ == REG_CREATED_NEW_KEY) {
            RegDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());
        }
    }
    MistypedFixNumber(const MistypedFixNumber&) = delete;
    MistypedFixNumber& operator=(const MistypedFixNumber&) = delete;

private:
    const std::string path_ = std::string(DefaultKeyPath).substr(1) + "\\" + DefaultSection;
    HKEY key_ = nullptr;
    DWORD disposition_ = 0;
};

DWORD RunCli(const std::string& arguments, HANDLE out, HANDLE errors)
{
    return test::StartedProgram(PELLOX_CLI_PATH, arguments, Attach::GivenStreams, {out, errors}).Wait();
}

class ConsoleTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenJapaneseConsole()); }
};

const std::string StoredFailure =
    "pellox-cli: cannot read the window's choices: " + DataTypeMessage("FixNumber");

TEST_F(ConsoleTest, AJapaneseMessageReadsOnTheConsoleAsItWasMeant)
{
    const MistypedFixNumber mistyped;
    const ConsoleScreen screen;
    EXPECT_EQ(RunCli("--stored", screen.Handle(), screen.Handle()), 1U);
    EXPECT_EQ(screen.Shown(), StoredFailure + "\n");
}

TEST_F(ConsoleTest, PasswordsAndTheUsageKeepTheirLinesOnTheConsole)
{
    struct Case {
        const char* Arguments;
        const char* Shown; // a pattern for the whole screen
        DWORD Status;
    };
    for (const Case& c : {
             Case{"--length 12 --count 3", R"(([A-Za-z0-9]{12}\n){3})", 0},
             Case{"--version", "pellox-cli " PELLOX_VERSION R"(\n)", 0},
             Case{"--help", R"(Usage: pellox-cli \[OPTIONS\]\n(.*\n)+)", 0},
             Case{"--length", R"(pellox-cli: .*--length.* \(see pellox-cli --help\)\n)", 2},
         }) {
        const ConsoleScreen screen;
        EXPECT_EQ(RunCli(c.Arguments, screen.Handle(), screen.Handle()), c.Status) << c.Arguments;
        const std::string shown = screen.Shown();
        EXPECT_TRUE(std::regex_match(shown, std::regex(c.Shown))) << c.Arguments << ":\n" << shown;
    }
}

TEST_F(ConsoleTest, RedirectedStreamsGetTheUtf8Bytes)
{
    const MistypedFixNumber mistyped;
    const test::RedirectedFile out("out");
    const test::RedirectedFile errors("errors");
    EXPECT_EQ(RunCli("--stored", out.Handle(), errors.Handle()), 1U);
    // A Windows text stream ends its lines with CR LF.
    EXPECT_EQ(errors.Bytes(), StoredFailure + "\r\n");
    EXPECT_EQ(out.Bytes(), "");
}

// Typed on a Japanese Windows, where main's argv would hold code page 932: a Japanese argument
// that a message echoes reads whole on the console, and arrives as UTF-8 in a file.
TEST_F(ConsoleTest, AJapaneseArgumentIsEchoedWhole)
{
    struct Case {
        const char* Arguments;
        const char* Echoed;
    };
    for (const Case& c : {Case{"--length ４０", "４０"}, Case{"--letters 両方", "両方"}}) {
        // One line, which names the argument as it was typed.
        const std::string message =
            std::string("pellox-cli: .*") + c.Echoed + R"(.* \(see pellox-cli --help\))";
        const ConsoleScreen screen;
        EXPECT_EQ(RunCli(c.Arguments, screen.Handle(), screen.Handle()), 2U) << c.Arguments;
        const std::string shown = screen.Shown();
        EXPECT_TRUE(std::regex_match(shown, std::regex(message + "\n"))) << c.Arguments << ":\n" << shown;
        const test::RedirectedFile out("out");
        const test::RedirectedFile errors("errors");
        EXPECT_EQ(RunCli(c.Arguments, out.Handle(), errors.Handle()), 2U) << c.Arguments;
        EXPECT_TRUE(std::regex_match(errors.Bytes(), std::regex(message + "\r\n"))) << c.Arguments << ":\n"
                                                                                    << errors.Bytes();
    }
}

// In code page 932 表 is 0x95 0x5C and ア 0x83 0x41: read as bytes they would take the backslash
// or the letter A out of the pools. Neither is in any pool, so the entropy stays as it is.
TEST_F(ConsoleTest, ExcludingAJapaneseCharacterRemovesNothing)
{
    const auto entropy = [](const std::string& exclusion) {
        const test::RedirectedFile out("out");
        const test::RedirectedFile errors("errors");
        EXPECT_EQ(RunCli("--length 10 --symbols --entropy" + exclusion, out.Handle(), errors.Handle()), 0U)
            << exclusion << ": " << errors.Bytes();
        return out.Bytes();
    };
    const std::string whole = entropy("");
    ASSERT_NE(whole, "");
    for (const char* character : {"表", "ア"}) {
        EXPECT_EQ(entropy(std::string(" --exclude ") + character), whole) << character;
    }
}

} // namespace
} // namespace pellox
