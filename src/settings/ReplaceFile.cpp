#include "settings/ReplaceFile.h"

#include "settings/FileFailure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellox {
namespace {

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
