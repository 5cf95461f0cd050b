#include "generation/UniformDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellox {
namespace {

struct Rejected {};

// Feeds every value of `bits` random bits once, as big-endian bytes, and counts what each becomes.
// A value that is thrown away asks for more bytes, which ends the attempt.
struct Enumeration {
    std::vector<std::uint64_t> answers;
    std::uint64_t rejected = 0;
};

Enumeration EnumerateAllValues(std::uint32_t bound, unsigned bits)
{
    Enumeration result{std::vector<std::uint64_t>(bound), 0};
    for (std::uint64_t value = 0; value < (std::uint64_t{1} << bits); ++value) {
        unsigned taken = 0;
        const auto nextByte = [&]() -> std::uint8_t {
            if (taken == bits) {
                throw Rejected{};
            }
            taken += 8;
            return static_cast<std::uint8_t>(value >> (bits - taken));
        };
        try {
            const std::uint32_t answer = DrawUniform(bound, nextByte);
            EXPECT_EQ(taken, bits) << "bound " << bound << " must take exactly " << bits / 8 << " bytes";
            ++result.answers.at(answer);
        } catch (const Rejected&) {
            ++result.rejected;
        }
    }
    return result;
}

// Exactly uniform: every answer comes from the same number of values, and only the remainder
// of the values over the bound is thrown away.
void ExpectExactlyUniform(std::uint32_t bound, unsigned bits)
{
    const std::uint64_t values = std::uint64_t{1} << bits;
    const Enumeration result = EnumerateAllValues(bound, bits);
    for (std::uint32_t answer = 0; answer < bound; ++answer) {
        ASSERT_EQ(result.answers[answer], values / bound) << "bound " << bound << ", answer " << answer;
    }
    EXPECT_EQ(result.rejected, values % bound) << "bound " << bound;
}

TEST(DrawUniform, EveryBoundUpTo256IsExactlyUniformFromOneByte)
{
    for (std::uint32_t bound = 2; bound <= 256; ++bound) {
        ExpectExactlyUniform(bound, 8);
    }
}

TEST(DrawUniform, BoundsUpTo65536AreExactlyUniformFromTwoBytes)
{
    for (const std::uint32_t bound : {257u, 1000u, 40000u, 65535u, 65536u}) {
        ExpectExactlyUniform(bound, 16);
    }
}

TEST(DrawUniform, BoundOneTakesNoByte)
{
    const auto noByte = []() -> std::uint8_t { throw Rejected{}; };
    EXPECT_EQ(DrawUniform(1, noByte), 0u);
}

TEST(DrawUniform, BoundZeroIsRefused)
{
    const auto zero = []() -> std::uint8_t { return 0; };
    EXPECT_THROW(DrawUniform(0, zero), std::invalid_argument);
}

// Bounds above 2^16 take three bytes, above 2^24 four; the extreme values land on the first and
// last answers, and values whose remainder is below 2^k mod bound are thrown away.
TEST(DrawUniform, WideBoundsTakeThreeOrFourBytes)
{
    struct Case {
        std::uint32_t bound;
        std::vector<std::uint8_t> bytes;
        std::uint32_t answer;
    };
    // 2^32 mod bound is 2^30: exactly the values divisible by four are thrown away.
    const std::uint32_t threeQuarters = 3u << 30;
    for (const Case& c : {
             Case{threeQuarters, {0xFF, 0xFF, 0xFF, 0xFF}, threeQuarters - 1},
             Case{threeQuarters, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 0},
             Case{threeQuarters, {0x80, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x01}, 3u << 29},
             Case{0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFEu},
             Case{0xFFFFFFFFu, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 0},
             Case{0x1000001u, {0x80, 0x00, 0x00, 0x00}, 0x800000u},
             // 2^24 mod 65537 is 65281.
             Case{65537, {0xFF, 0xFF, 0xFF}, 65536},
             Case{65537, {0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 0},
         }) {
        std::size_t next = 0;
        const auto nextByte = [&] { return c.bytes.at(next++); };
        EXPECT_EQ(DrawUniform(c.bound, nextByte), c.answer) << "bound " << c.bound;
        EXPECT_EQ(next, c.bytes.size()) << "bound " << c.bound;
    }
}

// The run fill is one draw after the other over the same bytes: same characters, same bytes used,
// every used byte wiped and no other touched, however the bytes are cut into pieces (a piece ends
// where the buffer ends, and the run goes on from the next one, possibly after a thrown-away byte).
TEST(FillRunFromBytes, AgreesWithOneDrawAfterAnotherHoweverTheBytesAreCut)
{
    std::mt19937 streamMaker(20261220); // only makes test data; fixed, so that a failure repeats
    for (const std::uint32_t bound : {2u, 3u, 10u, 26u, 52u, 62u, 95u, 100u, 128u, 129u, 200u, 255u, 256u}) {
        std::string pool;
        for (std::uint32_t i = 0; i < bound; ++i) {
            pool += static_cast<char>(255 - i);
        }
        const PoolByteTable table = MakePoolByteTable(pool);
        for (const std::size_t length :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{16}, std::size_t{200}}) {
            for (int stream = 0; stream < 20; ++stream) {
                std::vector<std::uint8_t> bytes(1000);
                std::generate(bytes.begin(), bytes.end(),
                              [&] { return static_cast<std::uint8_t>(streamMaker()); });

                std::string expected;
                std::size_t expectedUsed = 0;
                const auto nextByte = [&] { return bytes.at(expectedUsed++); };
                while (expected.size() < length) {
                    expected += pool[DrawUniform(bound, nextByte)];
                }

                std::vector<std::uint8_t> remaining = bytes;
                std::string run(length, '?');
                std::span<char> out(run);
                std::size_t used = 0;
                while (!out.empty()) {
                    const std::size_t piece =
                        std::min<std::size_t>(streamMaker() % 40, remaining.size() - used);
                    const RunFill fill =
                        FillRunFromBytes(out, table, std::span(remaining).subspan(used, piece));
                    ASSERT_LE(fill.BytesUsed, piece);
                    ASSERT_TRUE(fill.Filled == out.size() || fill.BytesUsed == piece) << "stopped early";
                    used += fill.BytesUsed;
                    out = out.subspan(fill.Filled);
                }
                ASSERT_EQ(run, expected)
                    << "bound " << bound << ", length " << length << ", stream " << stream;
                ASSERT_EQ(used, expectedUsed)
                    << "bound " << bound << ", length " << length << ", stream " << stream;
                ASSERT_TRUE(std::all_of(remaining.begin(),
                                        remaining.begin() + static_cast<std::ptrdiff_t>(used),
                                        [](std::uint8_t byte) { return byte == 0; }))
                    << "a used byte was not wiped";
                ASSERT_TRUE(std::equal(remaining.begin() + static_cast<std::ptrdiff_t>(used), remaining.end(),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(used)))
                    << "an unused byte was touched";
            }
        }
    }
}

} // namespace
} // namespace pellox
