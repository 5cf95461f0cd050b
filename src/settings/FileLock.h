#pragma once
// The exclusive lock of one settings file among the copies of the program, held for the
// object's lifetime. A kernel lock (flock) on a lock file that stays in place: it ends with
// its process, so a copy that dies holding it never blocks the others.

#include <chrono>
#include <string>

namespace pellox {

class FileLock {
public:
    // Waits at most `wait` for the lock; throws FileFailure when it is not got, with the
    // reason «locked by another program» when another holder kept it all that time.
    FileLock(const std::string& lockPath, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int fd_;
};

} // namespace pellox
