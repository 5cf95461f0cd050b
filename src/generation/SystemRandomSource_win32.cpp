#include "generation/SystemRandomSource.h"

#include <cstdio>
#include <stdexcept>

#include <windows.h>

#include <bcrypt.h>

namespace pellox {

void SystemRandomSource::FillFromSystem(void* data, std::size_t size)
{
    // The buffer is a few KiB, far below what a ULONG holds.
    const NTSTATUS status = BCryptGenRandom(nullptr, static_cast<PUCHAR>(data), static_cast<ULONG>(size),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status)) {
        char message[96];
        std::snprintf(message, sizeof message,
                      "the system's random source (BCryptGenRandom) failed with status 0x%08lX",
                      static_cast<unsigned long>(status));
        throw std::runtime_error(message);
    }
}

// Windows has no fork(): a process never inherits another one's memory.
void SystemRandomSource::WatchForks() {}

std::uint64_t SystemRandomSource::ProcessGeneration() { return 0; }

} // namespace pellox
