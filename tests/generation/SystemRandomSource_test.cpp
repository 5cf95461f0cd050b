#include "generation/SystemRandomSource.h"

#include "ChiSquare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellox {
namespace {

struct DrawCase {
    std::uint32_t bound;
    std::uint32_t bins; // divides bound: answers are counted in bins of bound / bins consecutive values
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << "bound " << c.bound << " in " << c.bins << " bins";
}

class SystemRandomSourceDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(SystemRandomSourceDraw, IsUniformBelowTheBound)
{
    const DrawCase& c = GetParam();
    SystemRandomSource random;
    const std::uint32_t width = c.bound / c.bins;
    std::vector<std::uint64_t> counts(c.bins);
    for (std::uint32_t i = 0; i < 2000 * c.bins; ++i) {
        const std::uint32_t answer = random.Draw(c.bound);
        ASSERT_LT(answer, c.bound);
        ++counts[answer / width];
    }
    test::ExpectUniform(counts);
}

// Small bounds, bounds around the one- and two-byte limits, and large bounds that do not divide
// 2^32 (3 * 2^30 would favour a third of its answers twice over with a plain modulo).
INSTANTIATE_TEST_SUITE_P(Bounds, SystemRandomSourceDraw,
                         testing::Values(DrawCase{2, 2}, DrawCase{3, 3}, DrawCase{10, 10}, DrawCase{62, 62},
                                         DrawCase{95, 95}, DrawCase{256, 256}, DrawCase{257, 257},
                                         DrawCase{1000, 1000}, DrawCase{65536, 256}, DrawCase{3u << 16, 96},
                                         DrawCase{1u << 24, 256}, DrawCase{3u << 30, 96},
                                         DrawCase{0xFFFFFFFFu, 255}),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return "Bound" + std::to_string(info.param.bound);
                         });

TEST(SystemRandomSource, BoundOneAlwaysGivesZeroAndBoundZeroIsRefused)
{
    SystemRandomSource random;
    EXPECT_EQ(random.Draw(1), 0u);
    EXPECT_THROW(random.Draw(0), std::invalid_argument);
}

// Runs from pools that take turns, more of them than the source keeps byte tables for, of the
// same size, and one pool changed in place at the same address: every run draws on the pool it
// is given, never on one seen before, and over a long run on each of its characters.
TEST(SystemRandomSource, EachRunDrawsOnThePoolItIsGivenNow)
{
    SystemRandomSource random;
    std::vector<std::string> pools;
    for (char first = 'A'; first <= 'Z' - 3; first = static_cast<char>(first + 4)) {
        pools.push_back({first, static_cast<char>(first + 1), static_cast<char>(first + 2),
                         static_cast<char>(first + 3)});
    }
    pools.push_back("0123456789");
    std::string changing = "abcd";
    for (int turn = 0; turn < 3; ++turn) {
        for (const std::string& pool : pools) {
            for (const std::string_view given : {std::string_view(pool), std::string_view(changing)}) {
                std::string run(200, '?');
                random.FillFromPool(run, given);
                for (const char c : run) {
                    ASSERT_NE(given.find(c), std::string_view::npos)
                        << "'" << c << "' drawn for the pool " << given;
                }
                for (const char c : given) {
                    EXPECT_NE(run.find(c), std::string::npos) << "'" << c << "' never drawn from " << given;
                }
            }
            for (char& c : changing) {
                c = static_cast<char>(c == 'z' ? 'a' : c + 1);
            }
        }
    }
}

// Draws across several refills of the buffer: a byte handed out twice, or a buffer that is not
// refilled, shows as repeated blocks.
TEST(SystemRandomSource, NeverRepeatsABlockOfBytes)
{
    SystemRandomSource random;
    constexpr std::size_t block = 64;
    std::vector<std::vector<std::uint32_t>> blocks;
    for (std::size_t b = 0; b < 4 * 4096 / block; ++b) {
        if (b % 7 == 0) {
            random.Reseed();
        }
        std::vector<std::uint32_t> bytes(block);
        for (std::uint32_t& byte : bytes) {
            byte = random.Draw(256);
        }
        blocks.push_back(bytes);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            ASSERT_NE(blocks[i], blocks[j]) << "blocks " << i << " and " << j;
        }
    }

    SystemRandomSource other;
    std::vector<std::uint32_t> first(block);
    for (std::uint32_t& byte : first) {
        byte = other.Draw(256);
    }
    for (const auto& seen : blocks) {
        ASSERT_NE(first, seen) << "two sources share their bytes";
    }
}

} // namespace
} // namespace pellox
