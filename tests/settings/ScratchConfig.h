#pragma once
// A scratch configuration folder for each test of the settings file, with XDG_CONFIG_HOME
// pointing at it, and the helpers that lay the file out, read it back and run a body in a
// child process (as an ordinary user, or under a watchdog).

#include "settings/FileBackend.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pellox {

namespace fs = std::filesystem;

// Its members are public, so that the cases of a table can lay out and check the folder.
class ScratchConfigTest : public testing::Test {
public:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "pellox-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfigHome = old ? std::optional<std::string>(old) : std::nullopt;
        configDir = root + "/config";
        setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
        filePath = configDir + "/Harvane.ini";
    }
    void TearDown() override
    {
        if (oldConfigHome) {
            setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        // Give back what a test took away, so that the whole tree can go.
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.is_directory(error) && !entry.is_symlink(error)) {
                chmod(entry.path().c_str(), 0700);
            }
        }
        fs::remove_all(root, error);
    }

    // Runs the body in a child process and fails when the child fails. A child that hangs is
    // ended by its alarm after `seconds`, so a regression fails instead of stopping the suite.
    // Run as root, a child that drops root first becomes an ordinary user owning the files.
    void RunInChild(const std::function<void()>& body, bool dropRoot, unsigned seconds = 30) const
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0) << "fork failed";
        if (pid == 0) {
            alarm(seconds);
            const bool ready = !dropRoot || BecomeOrdinaryUser();
            if (ready) {
                body();
            }
            _exit(ready && !testing::Test::HasFailure() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
            ADD_FAILURE() << "the body still ran after " << seconds << " s";
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child run failed";
        }
    }

    // Permissions bind every user but the superuser. Run as root (as CI does), the body runs in a
    // child that has given root up for an ordinary user owning the test's files.
    void AsOrdinaryUser(const std::function<void()>& body) const
    {
        if (geteuid() != 0) {
            body();
            return;
        }
        RunInChild(body, true);
    }

    void WriteFile(const std::string& content, const std::string& path = {}) const
    {
        fs::create_directories(configDir);
        std::ofstream(path.empty() ? filePath : path, std::ios::binary) << content;
    }
    std::string ReadFile(const std::string& path = {}) const
    {
        std::ifstream in(path.empty() ? filePath : path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool FileExists() const { return fs::exists(fs::symlink_status(filePath)); }
    std::vector<std::string> FilesInConfigDir() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(configDir, error)) {
            if (entry.is_regular_file(error)) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    StoredChoices Load(const std::string& section = DefaultSection) const
    {
        return LoadChoices(*backend, nullptr, DefaultKeyPath, section);
    }
    void Save(const StoredChoices& choices, const std::string& section = DefaultSection) const
    {
        SaveChoices(*backend, choices, DefaultKeyPath, section);
    }

    // The save fails with the section's message and, on a second line, the path and reason.
    void ExpectSaveFailure(const std::string& path, const std::string& reason,
                           const StoredChoices& choices) const
    {
        try {
            Save(choices);
            ADD_FAILURE() << "the save did not fail";
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "キー Pellox の作成に失敗しました\n" + path + ": " + reason);
        }
    }

    std::string root;
    std::optional<std::string> oldConfigHome;
    std::string configDir;
    std::string filePath;
    std::unique_ptr<SettingsBackend> backend = MakePlatformBackend();

private:
    // The user and group "nobody".
    static constexpr unsigned OrdinaryId = 65534;

    bool BecomeOrdinaryUser() const
    {
        if (chown(root.c_str(), OrdinaryId, OrdinaryId) != 0) {
            return false;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (lchown(entry.path().c_str(), OrdinaryId, OrdinaryId) != 0) {
                return false;
            }
        }
        return setgroups(0, nullptr) == 0 && setgid(OrdinaryId) == 0 && setuid(OrdinaryId) == 0;
    }
};

} // namespace pellox
