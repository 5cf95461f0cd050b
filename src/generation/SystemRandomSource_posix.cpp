/*
 * Supplies the POSIX side of the random source: bytes from getrandom, and a fork count that tells
 * a child process from its parent.
 */
#include "generation/SystemRandomSource.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <pthread.h>
#include <sys/random.h>

namespace pellox {

namespace {

std::atomic<std::uint64_t> forkCount{0};

// Runs in the child only, so the parent's count stays as it was and the two differ.
void CountFork() { forkCount.fetch_add(1, std::memory_order_relaxed); }

} // namespace

void SystemRandomSource::FillFromSystem(void* data, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        // May deliver fewer bytes than asked, so the loop goes on with the rest.
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(),
                                    "the system's random source (getrandom) failed");
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

void SystemRandomSource::WatchForks()
{
    // Registered once per process, however many sources are made.
    static const bool watching = pthread_atfork(nullptr, nullptr, &CountFork) == 0;
    if (!watching) {
        throw std::runtime_error("cannot watch for fork(), so a child could repeat random bytes");
    }
}

std::uint64_t SystemRandomSource::ProcessGeneration() { return forkCount.load(std::memory_order_relaxed); }

} // namespace pellox
