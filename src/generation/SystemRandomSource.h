#pragma once
// RandomSource over the operating system's cryptographic generator; never a clock or a PRNG.

#include "RandomSource.h"
#include "UniformDraw.h"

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
    // Inline, so that a caller holding this type draws without a call.
    std::uint32_t Draw(std::uint32_t n) override
    {
        if (n < 2 || n > 0x100u) {
            return DrawUniform(n, [this] { return NextByte(); });
        }
        for (;;) {
            if (buffer_.size() - next_ < 2) {
                // At the end of the buffer the bytes go one at a time, so that none is skipped.
                return DrawUniform(n, [this] { return NextByte(); });
            }
            const PairDraw draw = DrawFromBytePair(n, buffer_[next_], buffer_[next_ + 1]);
            // Both bytes are used up unless the first one gave the answer.
            const std::size_t used = draw.Used == 1 ? 1 : 2;
            buffer_[next_] = 0;
            buffer_[next_ + 1] = used == 2 ? std::uint8_t{0} : buffer_[next_ + 1];
            next_ += used;
            if (draw.Used != 0) {
                return draw.Answer;
            }
        }
    }

    // Fills every position of out with a character of pool, the same as one
    // pool[Draw(pool.size())] per position in order, but for pools of up to 256 characters in one
    // pass over the buffered bytes instead of a draw per position.
    void FillFromPool(std::span<char> out, std::string_view pool);

private:
    static constexpr std::size_t BufferSize = 4096;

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
    // Per platform: a number that changes in a child process after fork(), where there is one.
    static std::uint64_t ProcessGeneration();

    std::array<std::uint8_t, BufferSize> buffer_{};
    std::size_t next_ = BufferSize; // the bytes before next_ have been handed out and wiped
    std::uint64_t generation_ = 0;
};

} // namespace pellox
