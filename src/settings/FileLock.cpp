#include "FileLock.h"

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
    constexpr auto retry = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (fd_ >= 0) {
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            break;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
            break;
        }
        std::this_thread::sleep_for(retry);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0) {
        close(fd_); // releases the lock
    }
}

} // namespace pellox
