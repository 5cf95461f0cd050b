// The per-user settings file, in a temporary configuration directory of each test.

#include "SampleChoices.h"
#include "ScratchConfig.h"
#include "StoredChoicesPrinting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace pellox {
namespace {

const std::string ForeignContent = "; shared by several programs\n"
                                   "[Other]\n"
                                   "FixNumber=99\n"
                                   "\n"
                                   "[Pellox]\n"
                                   "Foreign=kept\n";

std::string TextOfChoices(const StoredChoices& c)
{
    std::ostringstream out;
#define PELLOX_VALUE_LINE(name, encoding, loadPosition, member) out << #name "=" << c.name << "\n";
    PELLOX_STORED_CHOICES(PELLOX_VALUE_LINE)
#undef PELLOX_VALUE_LINE
    return out.str();
}

using FileBackendTest = ScratchConfigTest;

TEST_F(FileBackendTest, LoadOfAMissingFileCreatesNothing)
{
    EXPECT_EQ(Load(), StoredChoices{});
    EXPECT_FALSE(fs::exists(configDir));
}

TEST_F(FileBackendTest, SaveCreatesTheDirectoryAndEveryValueRoundTrips)
{
    Save(SampleChoicesA());
    EXPECT_EQ(ReadFile(), "[Pellox]\n" + TextOfChoices(SampleChoicesA()));
    EXPECT_EQ(Load(), SampleChoicesA());
    Save(SampleChoicesB());
    EXPECT_EQ(Load(), SampleChoicesB());
    EXPECT_EQ(FilesInConfigDir(), (std::vector<std::string>{"Harvane.ini", "Harvane.ini.lock"}));
}

TEST_F(FileBackendTest, SaveKeepsForeignContent)
{
    WriteFile(ForeignContent + "FixNumber=5\n\n[Later]\nX=1\n");
    Save(SampleChoicesA());
    const StoredChoices a = SampleChoicesA();
    std::string values = TextOfChoices(a);
    values.erase(values.find("FixNumber=20\n"), 13);
    EXPECT_EQ(ReadFile(), ForeignContent + "FixNumber=20\n" + values + "\n[Later]\nX=1\n");
    EXPECT_EQ(Load(), a);
}

TEST_F(FileBackendTest, MalformedFileLoadsTheTextsItHasAndDefaultsForTheRest)
{
    using namespace std::string_literals;
    WriteFile("\xEF\xBB\xBF\0\xFF junk\r\n[Pellox]\r\nFixNumber= 12\r\nStNumber=abc\r\n"
              "Alpha\r\nAlpha=0\r\nAlpha=1\r\n"s +
              std::string(100000, 'z') + "\r\nMarkString=1010");
    StoredChoices expected;
    expected.FixNumber = 12;
    expected.Alpha = false;
    expected.MarkString = "1010" + std::string(29, '0');
    EXPECT_EQ(Load(), expected);
}

TEST_F(FileBackendTest, OtherSectionsAreSeparate)
{
    Save(SampleChoicesA(), "First");
    Save(SampleChoicesB(), "Second");
    EXPECT_EQ(Load("First"), SampleChoicesA());
    EXPECT_EQ(Load("Second"), SampleChoicesB());
    EXPECT_EQ(Load(), StoredChoices{});
}

TEST_F(FileBackendTest, TextThatWouldBreakTheLineIsRefused)
{
    backend->Open(DefaultKeyPath);
    try {
        backend->Write(DefaultSection, "Name", "1\n[Other]");
        ADD_FAILURE() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'Name' の設定に失敗しました");
    }
    backend->Close();
    EXPECT_FALSE(FileExists());
}

TEST_F(FileBackendTest, DirectoryThatCannotBeMadeFailsTheSave)
{
    std::ofstream(root + "/blocker") << "a file, not a directory";
    setenv("XDG_CONFIG_HOME", (root + "/blocker/config").c_str(), 1);
    ExpectSaveFailure(root + "/blocker/config", "Not a directory", SampleChoicesA());
}

// Lowers the process's file size limit, with SIGXFSZ ignored so that a write past it fails
// instead of ending the process; both come back however the test leaves.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            return;
        }
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        if (oldHandler_ != SIG_ERR) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, oldHandler_);
        }
    }
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_ERR;
    bool active_ = false;
};

TEST_F(FileBackendTest, FileThatCannotBeWrittenStaysAsItWas)
{
    const std::string old = ForeignContent + "FixNumber=5\n" + std::string(4000, ';') + "\n";
    WriteFile(old);
    {
        // A file size limit makes every write past it fail, for any user, like a full disk.
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        ExpectSaveFailure(filePath, "File too large", SampleChoicesA());
    }
    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FilesInConfigDir(), (std::vector<std::string>{"Harvane.ini", "Harvane.ini.lock"}));
}

TEST_F(FileBackendTest, ReadOnlyDirectoryFailsTheSaveAndKeepsTheFile)
{
    WriteFile(ForeignContent);
    AsOrdinaryUser([&] {
        chmod(configDir.c_str(), 0500);
        ExpectSaveFailure(filePath + ".lock", "Permission denied", SampleChoicesA());
        chmod(configDir.c_str(), 0700);
        EXPECT_EQ(ReadFile(), ForeignContent);
    });
}

TEST_F(FileBackendTest, UnreadableFileIsNotReplaced)
{
    WriteFile(ForeignContent);
    AsOrdinaryUser([&] {
        chmod(filePath.c_str(), 0200);
        EXPECT_EQ(Load(), StoredChoices{});
        ExpectSaveFailure(filePath, "Permission denied", SampleChoicesA());
        chmod(filePath.c_str(), 0600);
        EXPECT_EQ(ReadFile(), ForeignContent);
    });
}

TEST_F(FileBackendTest, FileThatIsADirectoryLoadsDefaultsAndFailsTheSave)
{
    fs::create_directories(filePath);
    EXPECT_EQ(Load(), StoredChoices{});
    ExpectSaveFailure(filePath, "not a regular file", SampleChoicesA());
}

// One saver helper started by this test, with the test's environment (its XDG_CONFIG_HOME).
// Only a child that was really started is ever signalled, and it is reaped before the
// object goes, so that a failing test leaves no saver behind.
class SaverProcess {
public:
    SaverProcess(const std::string& section, const std::string& mode, int count)
    {
        std::vector<std::string> args = {PELLOX_FILE_SAVER, section, mode, std::to_string(count)};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 && pid > 0) {
            pid_ = pid;
        }
    }
    SaverProcess(const SaverProcess&) = delete;
    SaverProcess& operator=(const SaverProcess&) = delete;
    ~SaverProcess()
    {
        Kill();
        Wait();
    }

    bool Started() const { return pid_.has_value(); }
    void Kill() const
    {
        if (pid_) {
            kill(*pid_, SIGKILL);
        }
    }
    // The wait status; -1 when there is no child to wait for.
    int Wait()
    {
        int status = -1;
        if (pid_ && waitpid(*pid_, &status, 0) != *pid_) {
            status = -1;
        }
        pid_.reset();
        return status;
    }

private:
    std::optional<pid_t> pid_;
};

// The seed of a random run: PELLOX_TEST_SEED when set, so that a failure can be replayed.
unsigned RunSeed()
{
    const char* given = std::getenv("PELLOX_TEST_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
}

TEST_F(FileBackendTest, SaverKilledAtAnyMomentLeavesAWholeFile)
{
    WriteFile(ForeignContent);
    Save(SampleChoicesA());
    const unsigned seed = RunSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (PELLOX_TEST_SEED replays it)");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> extraMicroseconds(0, 20000);
    int killedAfterB = 0;

    for (int round = 0; round < 20; ++round) {
        const std::string before = ReadFile();
        SaverProcess saver(DefaultSection, "alternate", 0);
        ASSERT_TRUE(saver.Started()) << "cannot start " << PELLOX_FILE_SAVER;
        // Wait until the saver is in its loop (the file has changed), then kill it somewhere.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ReadFile() == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds(random)));
        saver.Kill();
        saver.Wait();

        const std::string after = ReadFile();
        ASSERT_TRUE(after.starts_with(ForeignContent)) << "round " << round << ":\n" << after;
        const StoredChoices loaded = Load();
        ASSERT_TRUE(loaded == SampleChoicesA() || loaded == SampleChoicesB()) << "round " << round << ":\n"
                                                                              << after;
        killedAfterB += loaded == SampleChoicesB() ? 1 : 0;
    }
    // Both records were seen, so the kills did land inside the saving loop.
    EXPECT_GT(killedAfterB, 0);
    EXPECT_LT(killedAfterB, 20);
    // What a killed saver can leave beside the file: the lock file, which always stays, and
    // its side file, which the next save replaces.
    for (const std::string& name : FilesInConfigDir()) {
        EXPECT_TRUE(name == "Harvane.ini" || name == "Harvane.ini.lock" || name == "Harvane.ini.saving")
            << name;
    }
}

TEST_F(FileBackendTest, ConcurrentSaversLoseNeitherSection)
{
    WriteFile(ForeignContent);
    constexpr int Rounds = 40;
    SaverProcess first("First", "a", Rounds);
    SaverProcess second("Second", "b", Rounds);
    ASSERT_TRUE(first.Started() && second.Started()) << "cannot start " << PELLOX_FILE_SAVER;
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);

    // Each round writes its number into FixNumber; a save that overwrote the other's newer
    // section would leave an older round there.
    StoredChoices a = SampleChoicesA();
    StoredChoices b = SampleChoicesB();
    a.FixNumber = Rounds;
    b.FixNumber = Rounds;
    EXPECT_EQ(Load("First"), a);
    EXPECT_EQ(Load("Second"), b);
    EXPECT_TRUE(ReadFile().starts_with(ForeignContent));
}

} // namespace
} // namespace pellox
