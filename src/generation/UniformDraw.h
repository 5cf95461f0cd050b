#pragma once
// Exactly uniform whole numbers below a bound from a stream of random bytes; owns no bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pellox {

namespace detail {

// 256 mod n for every n up to 256: how many byte values a one-byte draw must throw away.
inline constexpr std::array<std::uint8_t, 257> ByteRejections = [] {
    std::array<std::uint8_t, 257> rejections{};
    for (unsigned bound = 1; bound <= 256; ++bound) {
        rejections[bound] = static_cast<std::uint8_t>(256 % bound);
    }
    return rejections;
}();

// Out of line, so that the draw itself stays small enough to inline.
[[noreturn]] void RefuseEmptyBound();

// One attempt of a one-byte draw with a bound of 2 to 256: the answer byte * bound / 256, kept
// (Kept 1) unless the byte is one of the 256 mod bound values that would favour some answers
// (Kept 0). Two words rather than a word and a flag, which compilers pack into one register and
// unpack again on every draw.
struct ByteAttempt {
    std::size_t Answer;
    std::size_t Kept;
};

inline ByteAttempt AttemptByte(std::uint32_t bound, std::uint8_t byte)
{
    const std::uint32_t product = std::uint32_t{byte} * bound;
    return {product >> 8, (product & 0xFFu) >= ByteRejections[bound] ? 1u : 0u};
}

// Bounds above 256: two, three or four bytes per attempt.
template <class NextByte>
std::uint32_t DrawWide(std::uint32_t bound, NextByte& nextByte)
{
    const unsigned bits = bound <= 0x10000u ? 16 : bound <= 0x1000000u ? 24 : 32;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    // 2^bits mod bound, in 32-bit arithmetic: 2^32 mod bound is (2^32 - bound) mod bound.
    const std::uint32_t rejections =
        bits == 32 ? (0u - bound) % bound : static_cast<std::uint32_t>(mask + 1) % bound;
    for (;;) {
        std::uint64_t value = 0;
        for (unsigned taken = 0; taken < bits; taken += 8) {
            value = (value << 8) | nextByte();
        }
        const std::uint64_t product = value * bound;
        if ((product & mask) >= rejections) {
            return static_cast<std::uint32_t>(product >> bits);
        }
    }
}

} // namespace detail

// A number from 0 to bound - 1, each equally likely, from as few bytes as the bound needs: one
// byte per attempt up to 256, two up to 65536, and so on; a bound of 1 takes none. The bytes form
// a value v below 2^k; v * bound / 2^k is the answer, and the 2^k mod bound values of v that would
// make some answers likelier than others are thrown away and drawn again (multiply-and-reject,
// with no division on the path of the small bounds). nextByte() returns the next random byte.
template <class NextByte>
std::uint32_t DrawUniform(std::uint32_t bound, NextByte&& nextByte)
{
    if (bound > 0x100u) {
        return detail::DrawWide(bound, nextByte);
    }
    if (bound <= 1) {
        if (bound == 0) {
            detail::RefuseEmptyBound();
        }
        return 0;
    }
    for (;;) {
        const detail::ByteAttempt attempt = detail::AttemptByte(bound, nextByte());
        if (attempt.Kept != 0) {
            return static_cast<std::uint32_t>(attempt.Answer);
        }
    }
}

// Every byte's one-byte draw over one pool of 2 to 256 characters, worked out in advance: the
// character the byte stands for, pool[byte * n / 256], and whether it is kept (1) or thrown away
// (0) by the multiply-and-reject of DrawUniform. A run then costs two table reads per byte.
struct PoolByteTable {
    std::array<char, 256> Character;
    std::array<std::uint8_t, 256> Kept;
};
PoolByteTable MakePoolByteTable(std::string_view pool);

// Characters for a run of positions that share one pool, drawn from bytes in order: each position
// gets pool[DrawUniform(pool.size(), next byte)], byte for byte the same as one draw after the
// other. With 95 characters (all symbols on) a quarter of the bytes are thrown away at random, and
// a branch on that would be mispredicted as often; so every byte writes its character and the
// kept ones move the position on by one, the thrown-away ones by zero, to be written over. A byte
// fills one position at most, so a first pass over as many bytes as there are positions needs no
// other check; the few positions that thrown-away bytes left are filled one byte at a time after
// it. Each used byte is wiped: eight at a time in the first pass, since a store for every byte
// beside the store of its character holds the loop back. Stops when the run is full or the bytes
// are used up; a stopped run goes on from the next bytes with out.subspan(Filled).
struct RunFill {
    std::size_t Filled;
    std::size_t BytesUsed;
};

inline RunFill FillRunFromBytes(std::span<char> out, const PoolByteTable& table,
                                std::span<std::uint8_t> bytes)
{
    std::size_t filled = 0;
    std::size_t used = 0;
    const auto take = [&](std::uint8_t byte) {
        out[filled] = table.Character[byte];
        filled += table.Kept[byte];
    };
    const std::size_t firstPass = std::min(out.size(), bytes.size());
    constexpr std::size_t Word = 8;
    for (; used + Word <= firstPass; used += Word) {
        for (std::size_t i = 0; i < Word; ++i) {
            take(bytes[used + i]);
        }
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(used), Word, std::uint8_t{0});
    }
    while (used < firstPass) {
        take(bytes[used]);
        bytes[used++] = 0;
    }
    while (filled < out.size() && used < bytes.size()) {
        take(bytes[used]);
        bytes[used++] = 0;
    }
    return {filled, used};
}

} // namespace pellox
