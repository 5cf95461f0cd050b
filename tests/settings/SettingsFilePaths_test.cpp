// What sits at the settings file's path, over the real file backend in a scratch folder: things
// that are not regular files, huge files, links, frozen files, a held lock, other spellings.

#include "SampleChoices.h"
#include "ScratchConfig.h"
#include "StoredChoicesPrinting.h"
#include "settings/FileAccess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

namespace pellox {
namespace {

using namespace std::chrono_literals;

// A section that is not the program's own. Its FixNumber must not be taken for the stored one, and
// a save must leave its bytes alone.
const std::string Foreign = "[Other]\nFixNumber=99\n";

// A file of short lines of the given size whose [Pellox] section stores FixNumber 12.
std::string FileOfShortLines(std::size_t size)
{
    // These two lines take 22 bytes. The size must be at least that, or the subtraction below
    // wraps around.
    std::string content = "[Pellox]\nFixNumber=12\n";
    content.reserve(size);
    // Two-byte lines are added while a whole one fits, so at most one byte is left over. For 1 MiB
    // nothing is left; for 1 MiB + 1 the append below adds one newline.
    while (content.size() + 2 <= size) {
        content += "x\n";
    }
    content.append(size - content.size(), '\n');
    return content;
}

// Leaves a socket node at the path: bind creates it in the file system, and it stays there after
// the descriptor is closed.
void MakeSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is strict because the copy below includes the terminating null, which needs a
    // byte of its own in the fixed array.
    ASSERT_LT(path.size(), sizeof(address.sun_path)) << "the scratch path is too long";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
}

// Gives the text stored in the link, without resolving it. If the path is no link, the result is
// an empty string, so the caller's comparison fails instead of an exception ending the test.
std::string LinkTarget(const std::string& path)
{
    std::error_code error;
    return fs::read_symlink(path, error).string();
}

// Does not follow links, so a link that was replaced by a regular file is noticed.
fs::file_type KindAt(const std::string& path) { return fs::symlink_status(path).type(); }

// One thing at the path. The load and the save run in a child under a watchdog, so that a
// path that blocks fails the case instead of hanging the suite. The watchdog leaves room for
// the files of 1 MiB, which take seconds to read and write twice in a sanitized build on a
// busy machine.
struct PathCase {
    const char* What;
    // Lays the path out in the scratch folder.
    std::function<void(const ScratchConfigTest& t)> Prepare;
    // The FixNumber that the load gives; every other value takes its default.
    std::int32_t LoadedFixNumber;
    // The path and reason of the failed save (relative to the configuration folder unless
    // absolute); an empty path: the save succeeds.
    std::string FailedPath;
    std::string Reason;
    // What the path holds after the save.
    std::function<void(const ScratchConfigTest& t)> After;
};

// GoogleTest finds this by argument lookup and prints the case's description instead of the raw
// bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.What; }

class SettingsPathTest : public ScratchConfigTest, public testing::WithParamInterface<PathCase> {};

TEST_P(SettingsPathTest, LoadsAndSavesWithoutBlockingAndLeavesWhatItMayNotReplace)
{
    const PathCase& c = GetParam();
    fs::create_directories(configDir);
    c.Prepare(*this);
    RunInChild(
        [&] {
            StoredChoices loaded;
            loaded.FixNumber = c.LoadedFixNumber;
            EXPECT_EQ(Load(), loaded);
            if (c.FailedPath.empty()) {
                Save(SampleChoicesA());
                EXPECT_EQ(Load(), SampleChoicesA());
            } else {
                const std::string path =
                    c.FailedPath.starts_with('/') ? c.FailedPath : configDir + "/" + c.FailedPath;
                ExpectSaveFailure(path, c.Reason, SampleChoicesA());
            }
        },
        false);
    c.After(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsPathTest,
    testing::Values(
        PathCase{"a FIFO", [](auto& t) { ASSERT_EQ(mkfifo(t.filePath.c_str(), 0600), 0); }, 8, "Harvane.ini",
                 "not a regular file", [](auto& t) { EXPECT_EQ(KindAt(t.filePath), fs::file_type::fifo); }},
        PathCase{"a link to a FIFO",
                 [](auto& t) {
                     ASSERT_EQ(mkfifo((t.configDir + "/fifo").c_str(), 0600), 0);
                     fs::create_symlink("fifo", t.filePath);
                 },
                 8, "fifo", "not a regular file",
                 [](auto& t) {
                     EXPECT_EQ(LinkTarget(t.filePath), "fifo");
                     EXPECT_EQ(KindAt(t.configDir + "/fifo"), fs::file_type::fifo);
                 }},
        PathCase{"a link to /dev/zero", [](auto& t) { fs::create_symlink("/dev/zero", t.filePath); }, 8,
                 "/dev/zero", "not a regular file",
                 [](auto& t) { EXPECT_EQ(LinkTarget(t.filePath), "/dev/zero"); }},
        PathCase{"a socket", [](auto& t) { MakeSocket(t.filePath); }, 8, "Harvane.ini", "not a regular file",
                 [](auto& t) { EXPECT_EQ(KindAt(t.filePath), fs::file_type::socket); }},
        PathCase{"a link to a directory",
                 [](auto& t) {
                     fs::create_directories(t.configDir + "/folder");
                     fs::create_symlink(t.configDir + "/folder", t.filePath);
                 },
                 8, "folder", "not a regular file",
                 [](auto& t) {
                     EXPECT_EQ(LinkTarget(t.filePath), t.configDir + "/folder");
                     EXPECT_TRUE(fs::is_empty(t.configDir + "/folder"));
                 }},
        PathCase{"a file one byte larger than 1 MiB",
                 [](auto& t) { t.WriteFile(FileOfShortLines((1u << 20) + 1)); }, 8, "Harvane.ini",
                 "larger than 1 MiB",
                 [](auto& t) { EXPECT_EQ(t.ReadFile(), FileOfShortLines((1u << 20) + 1)); }},
        PathCase{"a file of exactly 1 MiB, which the save would make larger",
                 [](auto& t) { t.WriteFile(FileOfShortLines(1u << 20)); }, 12, "Harvane.ini",
                 "larger than 1 MiB", [](auto& t) { EXPECT_EQ(t.ReadFile(), FileOfShortLines(1u << 20)); }},
        PathCase{
            "a file that stays within 1 MiB",
            [](auto& t) { t.WriteFile(FileOfShortLines((1u << 20) - 1024)); }, 12, "", "",
            [](auto& t) { EXPECT_TRUE(t.ReadFile().starts_with("[Pellox]\nFixNumber=20\nNumOption=1\n")); }},
        PathCase{"a link to a file not made yet, in a folder that exists",
                 [](auto& t) {
                     fs::create_directories(t.configDir + "/dotfiles");
                     fs::create_symlink("dotfiles/Harvane.ini", t.filePath);
                 },
                 8, "", "",
                 [](auto& t) {
                     EXPECT_EQ(LinkTarget(t.filePath), "dotfiles/Harvane.ini");
                     struct stat info = {};
                     ASSERT_EQ(stat((t.configDir + "/dotfiles/Harvane.ini").c_str(), &info), 0);
                     EXPECT_TRUE(S_ISREG(info.st_mode));
                     EXPECT_EQ(info.st_mode & 07777, 0600u);
                 }},
        PathCase{"a link to a file in a folder that does not exist",
                 [](auto& t) { fs::create_symlink("missing/Harvane.ini", t.filePath); }, 8,
                 "missing/Harvane.ini.saving", "No such file or directory",
                 [](auto& t) {
                     EXPECT_EQ(LinkTarget(t.filePath), "missing/Harvane.ini");
                     EXPECT_FALSE(fs::exists(t.configDir + "/missing"));
                 }},
        // A link in the lock file's place is never followed: the save would create or open its
        // target, anywhere the user may write.
        PathCase{"a link in the lock file's place, to a file not made yet",
                 [](auto& t) {
                     t.WriteFile("[Pellox]\nFixNumber=12\n");
                     fs::create_symlink(t.root + "/elsewhere", t.filePath + ".lock");
                 },
                 12, "Harvane.ini.lock", "Too many levels of symbolic links",
                 [](auto& t) {
                     EXPECT_FALSE(fs::exists(fs::symlink_status(t.root + "/elsewhere")));
                     EXPECT_EQ(t.ReadFile(), "[Pellox]\nFixNumber=12\n");
                 }},
        PathCase{"a link in the lock file's place, to a file of another program",
                 [](auto& t) {
                     t.WriteFile(Foreign, t.root + "/other");
                     fs::create_symlink(t.root + "/other", t.filePath + ".lock");
                 },
                 8, "Harvane.ini.lock", "Too many levels of symbolic links",
                 [](auto& t) {
                     EXPECT_EQ(t.ReadFile(t.root + "/other"), Foreign);
                     EXPECT_FALSE(t.FileExists());
                 }},
        PathCase{"a file its owner may not write",
                 [](auto& t) {
                     t.WriteFile("[Pellox]\nFixNumber=12\n");
                     chmod(t.filePath.c_str(), 0444);
                 },
                 12, "Harvane.ini", "Permission denied",
                 [](auto& t) {
                     EXPECT_EQ(t.ReadFile(), "[Pellox]\nFixNumber=12\n");
                     EXPECT_EQ(fs::status(t.filePath).permissions(),
                               fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                 }}));

// The target's folder stands in for /etc: the save writes the file there and leaves nothing
// else behind in it; the lock stays in the settings folder, beside the link.
TEST_F(ScratchConfigTest, SaveThroughALinkKeepsTheLinkAndWritesItsTarget)
{
    const std::string target = root + "/etc/Harvane.ini";
    fs::create_directories(root + "/etc");
    WriteFile(Foreign, target);
    fs::create_symlink(target, filePath);
    Save(SampleChoicesA());
    EXPECT_EQ(LinkTarget(filePath), target);
    EXPECT_TRUE(ReadFile(target).starts_with(Foreign + "\n[Pellox]\nNumOption=1\n"));
    EXPECT_EQ(Load(), SampleChoicesA());
    EXPECT_EQ(KindAt(filePath), fs::file_type::symlink);
    std::vector<std::string> inTargetFolder;
    for (const auto& entry : fs::directory_iterator(root + "/etc")) {
        inTargetFolder.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(inTargetFolder, std::vector<std::string>{"Harvane.ini"});
    EXPECT_EQ(FilesInConfigDir(), (std::vector<std::string>{"Harvane.ini", "Harvane.ini.lock"}));
}

TEST_F(ScratchConfigTest, SaveKeepsTheFilesPermissionBitsAndMakesANewFilePrivate)
{
    // Nothing is at the path before this save, so the mode checked next is the one given to a new
    // file.
    Save(SampleChoicesB());
    EXPECT_EQ(fs::status(filePath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The existing mode has to be carried over exactly. With the common umask 022, a file merely
    // created with 0664 would end up as 0644.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        fs::permissions(filePath, mode);
        Save(SampleChoicesA());
        EXPECT_EQ(fs::status(filePath).permissions(), mode)
            << "mode " << std::oct << static_cast<unsigned>(mode);
        EXPECT_EQ(Load(), SampleChoicesA());
    }
}

TEST_F(ScratchConfigTest, LockHeldByAnotherProgramFailsTheSaveAfterTheWait)
{
    constexpr auto wait = 100ms;
    WriteFile(Foreign);
    // Replaces the fixture's backend with one whose lock wait is short enough for a test.
    backend = MakeFileBackend(wait);
    // The lock is held until the end of the test, so it covers the child's whole run.
    const FileLock held(filePath + ".lock", 0ms);
    // The save runs in a child under an alarm far beyond the wait, so that a save that waits
    // for ever fails here; one that gives up at once fails the elapsed time.
    RunInChild(
        [&] {
            // The steady clock is not moved by changes to the system time, so the measured wait
            // can be trusted.
            const auto start = std::chrono::steady_clock::now();
            ExpectSaveFailure(filePath + ".lock", "locked by another program", SampleChoicesA());
            EXPECT_GE(std::chrono::steady_clock::now() - start, wait) << "the save gave up before the wait";
        },
        false, 10);
    EXPECT_EQ(ReadFile(), Foreign);
}

TEST_F(ScratchConfigTest, NamesInOtherSpellingsAreTheValuesAndASaveKeepsTheirSpelling)
{
    WriteFile("[ pellox ]\r\n fixNumber = 5\r\nFIXNUMBER=6\r\nalpha\t=0\r\n[Other]\r\nMark=1\r\n");
    StoredChoices expected;
    expected.FixNumber = 5;
    expected.Alpha = false;
    EXPECT_EQ(Load(), expected);

    Save(SampleChoicesB());
    // The two values found keep their lines and spellings; the others follow in written order.
    const StoredChoices& b = SampleChoicesB();
    std::ostringstream added;
#define PELLOX_ADDED_LINE(name, encoding, loadPosition, member)                                              \
    if (std::string_view(#name) != "FixNumber" && std::string_view(#name) != "Alpha") {                      \
        added << #name "=" << b.name << "\r\n";                                                              \
    }
    PELLOX_STORED_CHOICES(PELLOX_ADDED_LINE)
#undef PELLOX_ADDED_LINE
    EXPECT_EQ(ReadFile(), "[ pellox ]\r\n fixNumber =7\r\nFIXNUMBER=6\r\nalpha\t=1\r\n" + added.str() +
                              "[Other]\r\nMark=1\r\n");
    EXPECT_EQ(Load(), SampleChoicesB());
}

} // namespace
} // namespace pellox
