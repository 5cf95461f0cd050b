/*
 * Checks which path SettingsFilePath gives for a backslash-separated key. One test varies the two
 * environment variables that choose the folder, the other varies the key that names the file. The
 * environment belongs to the whole process, so the fixture saves both variables before a test body
 * runs and restores them after it. The bodies change them only through Set.
 */
#include "settings/SettingsFileLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace pellox {
namespace {

// Sets the two variables for one test and puts the process's own values back afterwards.
class SettingsFileLocationTest : public testing::Test {
protected:
    void SetUp() override
    {
        Save("HOME", home_);
        Save("XDG_CONFIG_HOME", configHome_);
    }
    void TearDown() override
    {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", configHome_);
    }

    static void Set(const char* name, const char* value)
    {
        // Null means unset, which the cases keep apart from an empty value.
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }

private:
    static void Save(const char* name, std::optional<std::string>& into)
    {
        const char* value = std::getenv(name);
        // The text is copied because a later setenv or unsetenv may invalidate the pointer from
        // getenv.
        into = value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        Set(name, value ? value->c_str() : nullptr);
    }

    std::optional<std::string> home_;
    std::optional<std::string> configHome_;
};

TEST_F(SettingsFileLocationTest, FollowsTheConfigurationDirectoryRules)
{
    // The password database supplies the expected home for the rows where HOME is unset or empty.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string userHome = user->pw_dir;
    struct Case {
        const char* ConfigHome;
        const char* Home;
        std::string Expected;
    };
    // A relative or empty XDG_CONFIG_HOME counts as unset: "rel/cfg" with HOME "/home/u" gives
    // "/home/u/.config/Harvane.ini".
    for (const Case& c :
         {Case{"/cfg", "/home/u", "/cfg/Harvane.ini"},
          Case{"rel/cfg", "/home/u", "/home/u/.config/Harvane.ini"},
          Case{"", "/home/u", "/home/u/.config/Harvane.ini"},
          Case{nullptr, "/home/u", "/home/u/.config/Harvane.ini"},
          Case{nullptr, nullptr, userHome + "/.config/Harvane.ini"},
          Case{nullptr, "", userHome + "/.config/Harvane.ini"}, Case{"/cfg", nullptr, "/cfg/Harvane.ini"}}) {
        Set("XDG_CONFIG_HOME", c.ConfigHome);
        Set("HOME", c.Home);
        EXPECT_EQ(SettingsFilePath("\\Software\\Harvane"), c.Expected)
            << "XDG_CONFIG_HOME " << (c.ConfigHome ? c.ConfigHome : "unset") << ", HOME "
            << (c.Home ? c.Home : "unset");
    }
}

TEST_F(SettingsFileLocationTest, NamesTheFileAfterTheLastKeyElement)
{
    Set("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(SettingsFilePath("\\Software\\Harvane"), "/cfg/Harvane.ini");
    // A trailing backslash adds no empty element, so Test is still the last one.
    EXPECT_EQ(SettingsFilePath("Software\\Test\\"), "/cfg/Test.ini");
    EXPECT_EQ(SettingsFilePath("Single"), "/cfg/Single.ini");
    // A key without a usable last element gives no path; ".." or a slash would lead out of the
    // folder.
    EXPECT_EQ(SettingsFilePath(""), std::nullopt);
    EXPECT_EQ(SettingsFilePath("\\\\"), std::nullopt);
    EXPECT_EQ(SettingsFilePath("\\Software\\.."), std::nullopt);
    EXPECT_EQ(SettingsFilePath("\\Software\\a/b"), std::nullopt);
}

} // namespace
} // namespace pellox
