/*
 * Takes the lock by retrying a non-blocking flock every 5 ms until the deadline, and gives it up
 * by closing the descriptor.
 */
#include "settings/FileLock.h"

#include "settings/FileFailure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pellox {

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds wait)
    : fd_(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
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
        // The deadline is checked only after a failed try, so a wait of zero still gets one
        // attempt.
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run for a constructor that throws, so the descriptor is
            // closed here.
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

} // namespace pellox
