// The per-user settings file, in a temporary configuration directory of each test.

#include "SampleChoices.h"
#include "StoredChoicesPrinting.h"
#include "SettingsBackend.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. StartSaver hands it to the child, which is how the
// child sees the XDG_CONFIG_HOME set by the fixture.
extern char** environ;

namespace pellox {
namespace {

// Ends inside [Pellox], so a test can append lines that belong to that section. The FixNumber=99
// under [Other] has the same key as a stored value and must survive every save.
const std::string ForeignContent = "; shared by several programs\n"
                                   "[Other]\n"
                                   "FixNumber=99\n"
                                   "\n"
                                   "[Pellox]\n"
                                   "Foreign=kept\n";

// The lines a save is expected to write, in file order. Tests compare them byte for byte, so a
// change of key order or number format in the store has to be made here too.
std::string TextOfChoices(const StoredChoices& c)
{
    std::ostringstream out;
    out << "NumOption=" << c.NumOption << "\nFixNumber=" << c.FixNumber
        << "\nStNumber=" << c.StNumber << "\nEdNumber=" << c.EdNumber << "\nAlpha=" << c.Alpha
        << "\nNumeric=" << c.Numeric << "\nMark=" << c.Mark << "\nAlphaNeed=" << c.AlphaNeed
        << "\nNumericNeed=" << c.NumericNeed << "\nMarkNeed=" << c.MarkNeed
        << "\nAlphaCase=" << c.AlphaCase << "\nMarkString=" << c.MarkString << "\n";
    return out.str();
}

// The user and group "nobody".
constexpr unsigned OrdinaryId = 65534;

// The root is changed on its own because the recursive iterator yields only what lies below it.
// lchown changes a symbolic link itself, not its target. The first failure stops the walk and
// leaves the tree partly changed.
bool OwnTreeAs(const std::string& root, unsigned id)
{
    if (chown(root.c_str(), id, id) != 0) {
        return false;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (lchown(entry.path().c_str(), id, id) != 0) {
            return false;
        }
    }
    return true;
}

// Points XDG_CONFIG_HOME at a "config" directory inside a fresh temporary directory and puts the
// old value back afterwards. SetUp does not create "config", so tests can observe whether a load
// or a save does.
class FileBackendTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string because the setenv below may invalidate the pointer from getenv. An
        // empty optional records that the variable was unset, which TearDown restores differently
        // from an empty value.
        oldConfigHome = old ? std::optional<std::string>(old) : std::nullopt;
        configDir = temp.path().toStdString() + "/config";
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
    }

    // Permissions bind every user but the superuser. Run as root (as CI does), the body runs in a
    // child that has given root up for an ordinary user owning the test's files.
    void AsOrdinaryUser(const std::function<void()>& body) const
    {
        if (geteuid() != 0) {
            body();
            return;
        }
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The order matters: ownership, groups and group id can be changed only while still
            // root, so setuid comes last.
            const bool dropped = OwnTreeAs(temp.path().toStdString(), OrdinaryId) &&
                                 setgroups(0, nullptr) == 0 && setgid(OrdinaryId) == 0 &&
                                 setuid(OrdinaryId) == 0;
            if (dropped) {
                body();
            }
            // Expectations that fail in the child are recorded only in its copy of memory, so the
            // exit code carries the result to the parent. _exit skips destructors, so the child
            // neither deletes the shared temporary directory nor goes on to run other tests.
            _exit(dropped && !testing::Test::HasFailure() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run failed";
    }

    void WriteFile(const std::string& content) const
    {
        // Creates the configuration directory first, since SetUp leaves it missing. The temporary
        // stream is closed at the end of its statement, so the content is in the file on return.
        QDir().mkpath(QString::fromStdString(configDir));
        std::ofstream(filePath, std::ios::binary) << content;
    }
    std::string ReadFile() const
    {
        // Binary mode keeps the bytes comparable as they are. A file that cannot be opened reads
        // as an empty string.
        std::ifstream in(filePath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool FileExists() const { return QFile::exists(QString::fromStdString(filePath)); }
    QStringList FilesInConfigDir() const
    {
        // QDir sorts by name by default, so the result can be compared with a fixed list.
        return QDir(QString::fromStdString(configDir)).entryList(QDir::Files | QDir::Hidden);
    }

    StoredChoices Load(const std::string& section = DefaultSection) const
    {
        return LoadChoices(*backend, nullptr, DefaultKeyPath, section);
    }
    void Save(const StoredChoices& choices, const std::string& section = DefaultSection) const
    {
        SaveChoices(*backend, choices, DefaultKeyPath, section);
    }

    QTemporaryDir temp;
    std::optional<std::string> oldConfigHome;
    std::string configDir;
    std::string filePath;
    // Made when the fixture is constructed, before SetUp changes the environment. The tests
    // therefore need a backend that looks up the configuration directory when used, not when made.
    std::unique_ptr<SettingsBackend> backend = MakePlatformBackend();
};

TEST_F(FileBackendTest, LoadOfAMissingFileCreatesNothing)
{
    EXPECT_EQ(Load(), StoredChoices{});
    EXPECT_FALSE(QDir(QString::fromStdString(configDir)).exists());
}

// The new file starts directly with the section header. After two saves the lock file remains, but
// no side file does.
TEST_F(FileBackendTest, SaveCreatesTheDirectoryAndTheTwelveValuesRoundTrip)
{
    Save(SampleChoicesA());
    EXPECT_EQ(ReadFile(), "[Pellox]\n" + TextOfChoices(SampleChoicesA()));
    EXPECT_EQ(Load(), SampleChoicesA());
    Save(SampleChoicesB());
    EXPECT_EQ(Load(), SampleChoicesB());
    EXPECT_EQ(FilesInConfigDir(), (QStringList{"Harvane.ini", "Harvane.ini.lock"}));
}

TEST_F(FileBackendTest, SaveKeepsForeignContent)
{
    WriteFile(ForeignContent + "FixNumber=5\n\n[Later]\nX=1\n");
    Save(SampleChoicesA());
    const StoredChoices a = SampleChoicesA();
    std::string values = TextOfChoices(a);
    // FixNumber already has a line in the section, so its new value is expected in that place and
    // the other eleven follow at the section's end. 13 is the length of "FixNumber=20" plus its
    // newline.
    values.erase(values.find("FixNumber=20\n"), 13);
    EXPECT_EQ(ReadFile(), ForeignContent + "FixNumber=20\n" + values + "\n[Later]\nX=1\n");
    EXPECT_EQ(Load(), a);
}

TEST_F(FileBackendTest, MalformedFileLoadsTheTextsItHasAndDefaultsForTheRest)
{
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL from ending the text. The space before 12 is accepted,
    // abc leaves StNumber at its default, and the lines without '=' are skipped. The first Alpha=
    // line wins over the second, and the last line counts without a newline. The four mask
    // characters load padded with zeros to 33.
    WriteFile("\xEF\xBB\xBF\0\xFF junk\r\n[Pellox]\r\nFixNumber= 12\r\nStNumber=abc\r\n"
              "Alpha\r\nAlpha=0\r\nAlpha=1\r\n"s + std::string(100000, 'z') + "\r\nMarkString=1010");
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

// Written as it is, this value would end its line and open a section named Other. The refusal must
// also leave nothing for Close to write, so no file appears.
TEST_F(FileBackendTest, TextThatWouldBreakTheLineIsRefused)
{
    backend->Open(DefaultKeyPath);
    try {
        backend->Write(DefaultSection, "Name", "1\n[Other]");
        ADD_FAILURE() << "no error";
    } catch (const RegistryError& error) {
        EXPECT_STREQ(error.what(), "'Name' の設定に失敗しました");
    }
    backend->Close();
    EXPECT_FALSE(FileExists());
}

// The expected message names the section Pellox, so the callback must save to the default section.
void ExpectSectionError(const std::function<void()>& save)
{
    try {
        save();
        ADD_FAILURE() << "the save did not fail";
    } catch (const RegistryError& error) {
        EXPECT_STREQ(error.what(), "キー Pellox の作成に失敗しました");
    }
}

TEST_F(FileBackendTest, DirectoryThatCannotBeMadeFailsTheSave)
{
    // A directory cannot be created below a regular file, not even by root, so this test needs no
    // AsOrdinaryUser.
    std::ofstream(temp.path().toStdString() + "/blocker") << "a file, not a directory";
    setenv("XDG_CONFIG_HOME", (temp.path().toStdString() + "/blocker/config").c_str(), 1);
    ExpectSectionError([&] { Save(SampleChoicesA()); });
}

TEST_F(FileBackendTest, FileThatCannotBeWrittenStaysAsItWas)
{
    // More than 4000 bytes, so a rewritten file that keeps this content must cross the 1024-byte
    // limit set below. It is written before the limit applies.
    const std::string old = ForeignContent + "FixNumber=5\n" + std::string(4000, ';') + "\n";
    WriteFile(old);
    // A file size limit makes every write past it fail, for any user, like a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error that the
    // save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, because an ordinary process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectSectionError([&] { Save(SampleChoicesA()); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(), old);
    EXPECT_FALSE(FilesInConfigDir().contains("Harvane.ini.saving"));
}

TEST_F(FileBackendTest, ReadOnlyDirectoryFailsTheSaveAndKeepsTheFile)
{
    WriteFile(ForeignContent);
    AsOrdinaryUser([&] {
        // 0500 still allows listing and entering the directory but not creating files in it. Write
        // permission comes back before the child ends.
        chmod(configDir.c_str(), 0500);
        ExpectSectionError([&] { Save(SampleChoicesA()); });
        chmod(configDir.c_str(), 0700);
        EXPECT_EQ(ReadFile(), ForeignContent);
    });
}

TEST_F(FileBackendTest, UnreadableFileIsNotReplaced)
{
    WriteFile(ForeignContent);
    AsOrdinaryUser([&] {
        // Write-only: the load falls back to defaults, but a save must fail rather than replace
        // the file, since it cannot read the foreign content it has to keep.
        chmod(filePath.c_str(), 0200);
        EXPECT_EQ(Load(), StoredChoices{});
        ExpectSectionError([&] { Save(SampleChoicesA()); });
        chmod(filePath.c_str(), 0600);
        EXPECT_EQ(ReadFile(), ForeignContent);
    });
}

TEST_F(FileBackendTest, FileThatIsADirectoryLoadsDefaultsAndFailsTheSave)
{
    // Puts a directory where the settings file belongs.
    QDir().mkpath(QString::fromStdString(filePath));
    EXPECT_EQ(Load(), StoredChoices{});
    ExpectSectionError([&] { Save(SampleChoicesA()); });
}

// Starts the saver helper with the test's environment (its XDG_CONFIG_HOME).
pid_t StartSaver(const std::string& section, const std::string& mode, int count)
{
    // argv points into these strings, so they must live until posix_spawn returns.
    std::vector<std::string> args = {PELLOX_FILE_SAVER, section, mode, std::to_string(count)};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// Returns the raw wait status: 0 stands for a normal exit with code 0, while a child ended by
// SIGKILL gives a nonzero value.
int WaitFor(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST_F(FileBackendTest, SaverKilledAtAnyMomentLeavesAWholeFile)
{
    WriteFile(ForeignContent);
    Save(SampleChoicesA());
    const std::string whole[] = {ReadFile(), {}};
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> extraMicroseconds(0, 20000);
    int killedAfterB = 0;

    for (int round = 0; round < 20; ++round) {
        const std::string before = ReadFile();
        const pid_t saver = StartSaver(DefaultSection, "alternate", 0);
        // Wait until the saver is in its loop (the file has changed), then kill it somewhere.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The deadline keeps a saver that never changes the file from hanging the test.
        while (ReadFile() == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Up to 20 ms of random delay spreads the kills over different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds(random)));
        kill(saver, SIGKILL);
        // Once the child is reaped it can no longer write, so the reads below see a settled file.
        WaitFor(saver);

        const std::string after = ReadFile();
        ASSERT_TRUE(after.starts_with(ForeignContent)) << "round " << round << ":\n" << after;
        const StoredChoices loaded = Load();
        // Either record is fine, but a mixture of the two equals neither and fails.
        ASSERT_TRUE(loaded == SampleChoicesA() || loaded == SampleChoicesB())
            << "round " << round << ":\n" << after;
        killedAfterB += loaded == SampleChoicesB() ? 1 : 0;
    }
    // Both records were seen, so the kills did land inside the saving loop.
    EXPECT_GT(killedAfterB, 0);
    EXPECT_LT(killedAfterB, 20);
    // What a killed saver can leave beside the file: the lock file, which always stays, and
    // its side file, which the next save replaces.
    for (const QString& name : FilesInConfigDir()) {
        EXPECT_TRUE(name == "Harvane.ini" || name == "Harvane.ini.lock" ||
                    name == "Harvane.ini.saving")
            << name.toStdString();
    }
}

// Both processes rewrite the same file, each carrying over the section of the other. A save based
// on content read before the other's latest write would bring back an older section.
TEST_F(FileBackendTest, ConcurrentSaversLoseNeitherSection)
{
    WriteFile(ForeignContent);
    constexpr int Rounds = 40;
    const pid_t first = StartSaver("First", "a", Rounds);
    const pid_t second = StartSaver("Second", "b", Rounds);
    EXPECT_EQ(WaitFor(first), 0);
    EXPECT_EQ(WaitFor(second), 0);

    // Each round writes its number into FixNumber; a save that overwrote the other's newer
    // section would leave an older round there.
    StoredChoices a = SampleChoicesA();
    StoredChoices b = SampleChoicesB();
    // With 40 rounds, both sections must end at FixNumber=40, whichever saver finishes last.
    a.FixNumber = Rounds;
    b.FixNumber = Rounds;
    EXPECT_EQ(Load("First"), a);
    EXPECT_EQ(Load("Second"), b);
    EXPECT_TRUE(ReadFile().starts_with(ForeignContent));
}

} // namespace
} // namespace pellox
