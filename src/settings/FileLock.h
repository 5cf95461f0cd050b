#pragma once
// The exclusive lock of one settings file among the copies of the program, held for the
// object's lifetime. A kernel lock (flock) on a lock file that stays in place: it ends with
// its process, so a copy that dies holding it never blocks the others. (A QLockFile left
// empty by a copy killed while taking it blocks every later save until it ages out.)

#include <chrono>
#include <string>

namespace pellox {

class FileLock {
public:
    // Waits at most `wait` for the lock; Locked() says whether it was got.
    FileLock(const std::string& lockPath, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

} // namespace pellox
