#include "settings/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pellox {
namespace {

namespace fs = std::filesystem;

const char* const NotRegular = "not a regular file";

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(fd_); }
    int Get() const { return fd_; }

private:
    int fd_;
};

void CheckKindAndSize(const std::string& path, const struct stat& info)
{
    if (!S_ISREG(info.st_mode)) {
        throw FileFailure{path, NotRegular};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > SettingsFileCap) {
        throw FileFailure{path, TooLargeReason};
    }
}

// Whether there is something at the path (through links); it must be a regular file in size.
bool CheckedExists(const std::string& path)
{
    struct stat info = {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw FileFailure{path, SystemReason(errno)};
    }
    CheckKindAndSize(path, info);
    return true;
}

// Reads to the end, one chunk past the cap at most, so that a file that grew since its size
// was taken is seen to. Each read lands in a buffer whose size the compiler knows, so that the
// fortified read checks it.
std::string ReadAtMostCap(const std::string& path, int fd, std::size_t expectedSize)
{
    std::string content;
    content.reserve(std::min(expectedSize, SettingsFileCap) + 1);
    char chunk[4096];
    while (true) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileFailure{path, SystemReason(errno)};
        }
        if (got == 0) {
            return content;
        }
        content.append(chunk, static_cast<std::size_t>(got));
        if (content.size() > SettingsFileCap) {
            throw FileFailure{path, TooLargeReason};
        }
    }
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            errno = ENOSPC;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void SyncDirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

void CheckRegularFile(const std::string& path) { CheckedExists(path); }

RegularFile ReadRegularFile(const std::string& path)
{
    // Looked at before it is opened: opening a FIFO for reading waits for a writer, and
    // opening a device can act on it.
    if (!CheckedExists(path)) {
        return {};
    }
    // Non-blocking, and checked again once open, in case something else took the path since.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw FileFailure{path, SystemReason(errno)};
    }
    const Descriptor file(fd);
    struct stat info = {};
    if (fstat(file.Get(), &info) != 0) {
        throw FileFailure{path, SystemReason(errno)};
    }
    CheckKindAndSize(path, info);
    return {ReadAtMostCap(path, file.Get(), static_cast<std::size_t>(info.st_size)), info.st_mode & 07777};
}

std::string FollowLinks(std::string path)
{
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error || !fs::is_symlink(status)) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            throw FileFailure{path, error.message()};
        }
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    throw FileFailure{path, SystemReason(ELOOP)};
}

// Never through a link someone put in its place, which would make the lock create or open a file
// anywhere the user may write.
FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds wait)
    : fd_(open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    if (fd_ < 0) {
        throw FileFailure{lockPath, SystemReason(errno)};
    }
    constexpr auto retry = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
            close(fd_);
            throw FileFailure{lockPath,
                              error == EWOULDBLOCK ? "locked by another program" : SystemReason(error)};
        }
        std::this_thread::sleep_for(retry);
    }
}

FileLock::~FileLock()
{
    close(fd_); // releases the lock
}

void ReplaceFile(const std::string& path, const std::string& text, mode_t mode)
{
    // The side file has a fixed name: only the lock holder writes it, and one left by a save
    // that died is removed here. A fresh file, never a link someone put in its place.
    const std::string sidePath = path + ".saving";
    unlink(sidePath.c_str());
    const int fd = open(sidePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        throw FileFailure{sidePath, SystemReason(errno)};
    }
    // The first failure's reason is the one reported.
    int error = 0;
    if (fchmod(fd, mode) != 0 || !WriteAll(fd, text) || fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(sidePath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(sidePath.c_str());
        throw FileFailure{path, SystemReason(error)};
    }
    // The file is whole already; this makes the rename itself survive a power cut.
    SyncDirectoryOf(path);
}

} // namespace pellox
