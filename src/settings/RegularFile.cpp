#include "settings/RegularFile.h"

#include "settings/FileFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellox {
namespace {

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
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw FileFailure{path, SystemReason(errno)};
    }
    CheckKindAndSize(path, info);
    return true;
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
    struct stat info {};
    if (fstat(file.Get(), &info) != 0) {
        throw FileFailure{path, SystemReason(errno)};
    }
    CheckKindAndSize(path, info);

    // One byte more than the size, so that a file that grows meanwhile is seen to.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t done = 0;
    while (true) {
        if (done == content.size()) {
            if (done > SettingsFileCap) {
                throw FileFailure{path, TooLargeReason};
            }
            content.resize(std::min(2 * done, SettingsFileCap + 1));
        }
        const ssize_t got = read(file.Get(), content.data() + done, content.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileFailure{path, SystemReason(errno)};
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    if (done > SettingsFileCap) {
        throw FileFailure{path, TooLargeReason};
    }
    content.resize(done);
    return {std::move(content), info.st_mode & 07777};
}

} // namespace pellox
