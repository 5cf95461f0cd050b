#pragma once
// Every step of the settings file on the disk, and nothing of its content: reading it only
// when it is a regular file within the size cap, following its links, the lock among the
// copies of the program, and its atomic replacement. No step blocks on whatever else sits at
// the path (a FIFO, a device, a socket), and the lock waits only as long as it is told. A
// failed step throws FileFailure.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <system_error>

namespace pellox {

// Why a step failed, as the user is told it: the path concerned and the system's reason (or
// the program's own, such as "not a regular file").
struct FileFailure {
    std::string Path;
    std::string Reason;
};

// The system's text for an errno value («Permission denied»).
inline std::string SystemReason(int error) { return std::generic_category().message(error); }

// Far more than the stored values and a few sections of other programs need; a larger file is
// not read, so that a stray huge file cannot fill the memory or freeze the window.
inline constexpr std::size_t SettingsFileCap = std::size_t{1} << 20;
inline constexpr const char* TooLargeReason = "larger than 1 MiB";
static_assert(SettingsFileCap == 1024 * 1024, "the reason names the cap");

struct RegularFile {
    std::string Content;
    std::optional<mode_t> Mode; // the permission bits; nothing when there is no file
};

// The file's bytes and permission bits. Nothing at the path (also a link to nothing) is an
// empty file without a mode. Throws when the path is not a regular file, the file is larger
// than SettingsFileCap or it cannot be read.
RegularFile ReadRegularFile(const std::string& path);

// Throws as ReadRegularFile would for what is at the path, without opening it.
void CheckRegularFile(const std::string& path);

// The path that a chain of links ends at, also when that does not exist yet, so that a save
// through a link (a dotfile manager's, a shared file) changes the target and keeps the link.
std::string FollowLinks(std::string path);

// The exclusive lock of one settings file among the copies of the program, held for the
// object's lifetime. A kernel lock (flock) on a lock file that stays in place: it ends with
// its process, so a copy that dies holding it never blocks the others. A link at the lock
// file's path fails the lock.
class FileLock {
public:
    // Waits at most `wait` for the lock; throws when it is not got, with the reason «locked by
    // another program» when another holder kept it all that time.
    FileLock(const std::string& lockPath, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int fd_;
};

// Replaces the file's whole content so that, at every moment and after a crash, the file holds
// either its old or its new content; the caller holds the FileLock. Writes the text to a side
// file beside it (path + ".saving") with the permission bits given, flushes it to the disk and
// renames it over the file. When a step fails the file is untouched and the side file removed.
void ReplaceFile(const std::string& path, const std::string& text, mode_t mode);

} // namespace pellox
