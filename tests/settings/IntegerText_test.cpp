/*
 * Checks the two conversions between stored text and 32-bit integers. Three tables feed one
 * parameterized test of TextToInteger: decimal forms, hexadecimal forms and texts that must be
 * refused. A plain test then covers IntegerToText and sends the smallest integer through both
 * functions.
 */
#include "settings/ValueAccess.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace pellox {
namespace {

struct Conversion {
    std::string Text;
    // Nothing means that the text is refused, so a bad text cannot be mistaken for a stored 0.
    std::optional<std::int32_t> Expected;
};

// The marks on both sides show where the text starts and ends, so "12" and "12 " can be told apart
// in a report.
void PrintTo(const Conversion& c, std::ostream* os) { *os << "\xC2\xAB" << c.Text << "\xC2\xBB"; }

class TextToIntegerTest : public testing::TestWithParam<Conversion> {};

TEST_P(TextToIntegerTest, ConvertsOrRefuses)
{
    EXPECT_EQ(TextToInteger(GetParam().Text), GetParam().Expected);
}

// Leading spaces, a plus sign and leading zeros are accepted. The range is judged by value and not
// by length, as the last row with its long run of zeros shows.
INSTANTIATE_TEST_SUITE_P(Decimal, TextToIntegerTest,
                         testing::Values(Conversion{"8", 8}, Conversion{"0", 0}, Conversion{"-1", -1},
                                         Conversion{"+12", 12}, Conversion{"007", 7}, Conversion{" 12", 12},
                                         Conversion{"   -5", -5}, Conversion{"2147483647", INT_MAX},
                                         Conversion{"-2147483648", INT_MIN},
                                         Conversion{"0000000000000000000002147483647", INT_MAX}));

// Hexadecimal digits give the 32-bit pattern, not a magnitude: $FFFFFFFF is -1 and $80000000 is
// INT_MIN. Leading zeros do not count towards the width, so $0000000000FF is 255.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, TextToIntegerTest,
                         testing::Values(Conversion{"$10", 16}, Conversion{"$0C", 12}, Conversion{"$0c", 12},
                                         Conversion{"x1F", 31}, Conversion{"X1f", 31}, Conversion{"0x10", 16},
                                         Conversion{"0XfF", 255}, Conversion{" $A", 10},
                                         Conversion{"$FFFFFFFF", -1}, Conversion{"$80000000", INT_MIN},
                                         Conversion{"$7FFFFFFF", INT_MAX}, Conversion{"$0000000000FF", 255}));

// Only spaces may lead and nothing may follow the digits; a sign cannot be joined with a
// hexadecimal prefix. Decimal does not wrap as hexadecimal does, so 2147483648 is refused, as is
// $100000000, which needs 33 bits. The text with a zero byte is built with its length, or it would
// shrink to a valid "1".
INSTANTIATE_TEST_SUITE_P(
    Refused, TextToIntegerTest,
    testing::Values(
        Conversion{"", std::nullopt}, Conversion{" ", std::nullopt}, Conversion{"abc", std::nullopt},
        Conversion{"12 ", std::nullopt}, Conversion{"1 2", std::nullopt}, Conversion{"\t12", std::nullopt},
        Conversion{"12\r", std::nullopt}, Conversion{"+", std::nullopt}, Conversion{"-", std::nullopt},
        Conversion{"--1", std::nullopt}, Conversion{"+-1", std::nullopt}, Conversion{"- 1", std::nullopt},
        Conversion{"$", std::nullopt}, Conversion{"0x", std::nullopt}, Conversion{"x", std::nullopt},
        Conversion{"$G", std::nullopt}, Conversion{"$10 ", std::nullopt}, Conversion{"-$10", std::nullopt},
        Conversion{"+0x10", std::nullopt}, Conversion{"$100000000", std::nullopt},
        Conversion{"2147483648", std::nullopt}, Conversion{"-2147483649", std::nullopt},
        Conversion{"99999999999999999999", std::nullopt}, Conversion{"1e3", std::nullopt},
        Conversion{"1.5", std::nullopt}, Conversion{"12abc", std::nullopt},
        Conversion{std::string("1\0", 2), std::nullopt}, Conversion{"\xEF\xBC\x91", std::nullopt}));

TEST(IntegerToTextTest, WritesPlainDecimal)
{
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(12), "12");
    EXPECT_EQ(IntegerToText(-7), "-7");
    EXPECT_EQ(IntegerToText(INT_MIN), "-2147483648");
    // INT_MIN is the edge case: its magnitude 2147483648 does not fit the type, so a conversion
    // that negates a positive value of that type would overflow.
    EXPECT_EQ(TextToInteger(IntegerToText(INT_MIN)), INT_MIN);
}

} // namespace
} // namespace pellox
