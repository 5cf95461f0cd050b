#pragma once
// RandomSource over the operating system's cryptographic generator; never a clock or a PRNG.

#include "generation/RandomSource.h"
#include "generation/UniformDraw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pellox {

// Reads the system's generator a few KiB at a time and hands every byte out once, wiping it as
// it goes. Throws when the system's generator fails; it never falls back to anything weaker.
class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource();
    ~SystemRandomSource() override;
    SystemRandomSource(const SystemRandomSource&) = delete;
    SystemRandomSource& operator=(const SystemRandomSource&) = delete;

    void Reseed() override;
    std::uint32_t Draw(std::uint32_t n) override;
    // The same characters as one draw per position, but for pools of 2 to 256 characters in one
    // pass over the buffered bytes, through the byte table of the pool.
    void FillFromPool(std::span<char> run, std::string_view pool) override;

private:
    static constexpr std::size_t BufferSize = 4096;

    // The byte table of a pool, kept with a copy of the pool it was made for: a composition draws
    // on four pools at most (letters, digits, symbols, all of them), so each table is made once
    // per run of passwords, and a pool that has changed is told by its characters, not its address.
    struct CachedTable {
        std::array<char, 256> Pool{};
        std::size_t PoolSize = 0; // 0: not made yet
        PoolByteTable Table{};

        bool IsFor(std::string_view pool) const;
    };
    const PoolByteTable& TableFor(std::string_view pool);
    const PoolByteTable& OtherTableFor(std::string_view pool);

    std::uint8_t NextByte()
    {
        if (next_ == buffer_.size()) {
            Refill();
        }
        const std::uint8_t byte = buffer_[next_];
        buffer_[next_] = 0;
        ++next_;
        return byte;
    }
    void Refill();
    void Discard();

    // Per platform: fills data with size bytes from the system's generator, or throws.
    static void FillFromSystem(void* data, std::size_t size);
    // Per platform: starts counting fork()s, where there are any, or throws.
    static void WatchForks();
    // Per platform: a number that changes in a child process after fork(), once forks are watched.
    static std::uint64_t ProcessGeneration();

    std::array<CachedTable, 4> tables_{};
    std::size_t lastUsed_ = 0;
    std::size_t nextMade_ = 0; // the cached table to make over when a new pool comes
    std::array<std::uint8_t, BufferSize> buffer_{};
    std::size_t next_ = BufferSize; // the bytes before next_ have been handed out and wiped
    std::uint64_t generation_ = 0;
};

} // namespace pellox
