#pragma once
// Exactly uniform whole numbers below a bound from a stream of random bytes; owns no bytes.

#include <cstdint>
#include <stdexcept>

namespace pellox {

// A number from 0 to bound - 1, each equally likely, from as few bytes as the bound needs: one
// byte per attempt up to 256, two up to 65536, and so on; a bound of 1 takes none. The bytes form
// a value v below 2^k; v * bound / 2^k is the answer, and the few v that would make some answers
// likelier than others are thrown away and drawn again (multiply-and-reject, no division on the
// usual path). nextByte() returns the next random byte.
template <class NextByte>
std::uint32_t DrawUniform(std::uint32_t bound, NextByte&& nextByte)
{
    if (bound == 0) {
        throw std::invalid_argument("a random draw needs a bound of at least 1");
    }
    if (bound == 1) {
        return 0;
    }
    const unsigned bits = bound <= 0x100u ? 8 : bound <= 0x10000u ? 16 : bound <= 0x1000000u ? 24 : 32;
    const std::uint64_t range = std::uint64_t{1} << bits;
    for (;;) {
        std::uint64_t value = nextByte();
        for (unsigned taken = 8; taken < bits; taken += 8) {
            value = (value << 8) | nextByte();
        }
        const std::uint64_t product = value * bound;
        const std::uint64_t remainder = product & (range - 1);
        // Only a remainder below range % bound (itself below bound) marks a value to throw away.
        if (remainder < bound && remainder < range % bound) {
            continue;
        }
        return static_cast<std::uint32_t>(product >> bits);
    }
}

} // namespace pellox
