/*
 * Checks the conversion between a text of ones and other characters and a SymbolSet, in both
 * directions. The parameterized test reads each text, compares the mask with one built by hand,
 * then writes it back and reads that normal form again to show that nothing changes. The last test
 * pins the written form itself: 33 characters, each '1' or '0'.
 */
#include "generation/SymbolMaskText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace pellox {
namespace {

// Starts from the empty mask because a default-constructed SymbolSet has every symbol on. Indexes
// count from 1, so Only({1, 3}) is the mask of "1010".
SymbolSet Only(std::initializer_list<int> indexes)
{
    SymbolSet mask = SymbolSet::None();
    for (const int index : indexes) {
        mask[index] = true;
    }
    return mask;
}

struct MaskCase {
    const char* name;
    std::string text;
    SymbolSet mask;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failure messages
// instead of raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class SymbolMaskFromTextTest : public testing::TestWithParam<MaskCase> {};

// Every text reads as a mask; the text of that mask is its normal form, which reads the same.
TEST_P(SymbolMaskFromTextTest, AllowsExactlyThePositionsHoldingOne)
{
    const MaskCase& c = GetParam();
    const SymbolSet mask = SymbolMaskFromText(c.text);
    EXPECT_EQ(mask, c.mask);
    const std::string normal = SymbolMaskToText(mask);
    EXPECT_EQ(normal.size(), static_cast<std::size_t>(SymbolSet::Count));
    EXPECT_EQ(SymbolMaskFromText(normal), mask);
}

// The lambda turns each case name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, SymbolMaskFromTextTest,
                         testing::Values(MaskCase{"Empty", "", SymbolSet::None()},
                                         MaskCase{"ShorterTextEndsInZeros", "1010", Only({1, 3})},
                                         MaskCase{"AllOnes", std::string(33, '1'), SymbolSet()},
                                         MaskCase{"OnlyTheBlank", std::string(32, '0') + "1", Only({33})},
                                         MaskCase{"PastTheLastSymbolIgnored",
                                                  std::string(33, '0') + "1111111", SymbolSet::None()},
                                         MaskCase{"OtherCharactersLeaveOut", "1x1 1Y2", Only({1, 3, 5})}),
                         [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST(SymbolMaskToText, OneCharacterPerSymbolInTableOrder)
{
    EXPECT_EQ(SymbolMaskToText(SymbolSet()), std::string(33, '1'));
    EXPECT_EQ(SymbolMaskToText(SymbolSet::None()), std::string(33, '0'));
    EXPECT_EQ(SymbolMaskToText(Only({1, 3, 33})), "101" + std::string(29, '0') + "1");
}

} // namespace
} // namespace pellox
