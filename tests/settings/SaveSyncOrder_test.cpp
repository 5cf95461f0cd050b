// The system calls of a save, in their order, as the linker hands them to the wrappers below
// (--wrap): the new content reaches the disk before the rename makes it the file, and the
// rename itself is flushed after, so that a crash leaves the old file or the new one, whole.

#include "ScratchConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

// The calls made on files under this folder while a save runs; empty while none does.
std::string TracedFolder;
std::vector<std::string> Trace;

// The path that a descriptor is open on, relative to the traced folder, or nothing.
std::string TracedPathOf(int fd)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = readlink(link.c_str(), target, sizeof target - 1);
    if (TracedFolder.empty() || size < 0) {
        return {};
    }
    const std::string path(target, static_cast<std::size_t>(size));
    return path.starts_with(TracedFolder + "/") ? path.substr(TracedFolder.size() + 1) : std::string();
}

void Note(const std::string& call, const std::string& path)
{
    // A write in several pieces is one step.
    const std::string step = call + " " + path;
    if (!path.empty() && (Trace.empty() || Trace.back() != step)) {
        Trace.push_back(step);
    }
}

std::string Relative(const char* path)
{
    const std::string whole(path);
    return !TracedFolder.empty() && whole.starts_with(TracedFolder + "/")
               ? whole.substr(TracedFolder.size() + 1)
               : std::string();
}

} // namespace

extern "C" {
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    Note("write", TracedPathOf(fd));
    return __real_write(fd, data, size);
}

int __wrap_fsync(int fd)
{
    Note("fsync", TracedPathOf(fd));
    return __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to)
{
    const std::string source = Relative(from);
    const std::string target = Relative(to);
    if (!source.empty() && !target.empty()) {
        Note("rename", source + " " + target);
    }
    return __real_rename(from, to);
}
}

namespace pellox {
namespace {

struct SyncCase {
    const char* name;
    // Lays the folder out before the save; the trace is relative to the root folder.
    void (*prepare)(const ScratchConfigTest& t);
    std::vector<std::string> calls;
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class SaveSyncOrder : public ScratchConfigTest, public testing::WithParamInterface<SyncCase> {};

TEST_P(SaveSyncOrder, WritesFlushesRenamesAndFlushesTheFolder)
{
    const SyncCase& c = GetParam();
    c.prepare(*this);
    TracedFolder = fs::canonical(root).string();
    Trace.clear();
    Save(StoredChoices{});
    TracedFolder.clear();
    EXPECT_EQ(Trace, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveSyncOrder,
    testing::Values(SyncCase{"TheFirstSave",
                             [](const ScratchConfigTest&) {},
                             {"write config/Harvane.ini.saving", "fsync config/Harvane.ini.saving",
                              "rename config/Harvane.ini.saving config/Harvane.ini", "fsync config"}},
                    SyncCase{"OverAFile",
                             [](const ScratchConfigTest& t) { t.WriteFile("[Other]\nX=1\n"); },
                             {"write config/Harvane.ini.saving", "fsync config/Harvane.ini.saving",
                              "rename config/Harvane.ini.saving config/Harvane.ini", "fsync config"}},
                    // The folder flushed is the one the rename changed: the link's target's.
                    SyncCase{"ThroughALinkToAnotherFolder",
                             [](const ScratchConfigTest& t) {
                                 fs::create_directories(t.root + "/dotfiles");
                                 fs::create_directories(t.configDir);
                                 fs::create_symlink(t.root + "/dotfiles/Harvane.ini", t.filePath);
                             },
                             {"write dotfiles/Harvane.ini.saving", "fsync dotfiles/Harvane.ini.saving",
                              "rename dotfiles/Harvane.ini.saving dotfiles/Harvane.ini", "fsync dotfiles"}}),
    [](const testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

} // namespace
} // namespace pellox
