/*
 * Checks the conversions between long double values and the texts of a number field, in both
 * directions. DisplayText, EntryText and DigitText write numbers, while ParseText and
 * ConvertNumber read them back, the first forgiving and the second strict. Most checks run down a
 * table of inputs and expected results, and the range and rounding checks are written out singly.
 * Numbers are compared with plain equality, so a result that is off in its last bit fails. The
 * tests share constants and one text builder but no state, so their order does not matter.
 */
#include "controls/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace pellox {
namespace {

// NaN compares unequal to itself, so it serves here as an input whose text is checked, not as an
// expected number.
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// head, count zeros, tail: long number texts without spelling out their zeros.
std::string Text(std::string_view head, std::size_t count, std::string_view tail = {})
{
    // Text("0.", 2, "5") gives "0.005": the zeros land behind the point and push the tail towards
    // smaller decimals.
    std::string text(head);
    text.append(count, '0');
    text.append(tail);
    return text;
}

struct DigitCase {
    long double Number;
    const char* Text;
};

// DigitText drops the sign, trailing zeros and a bare point. Rounding happens twice, first to 18
// significant digits and then to 14 decimals, so 5e-15 reads as an exact half and goes up to
// 0.00000000000001, while 4e-15 vanishes to "0".
TEST(DigitText, ShowsTheMagnitudeWithAtMostFourteenDecimals)
{
    const DigitCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.5L, "0.5"},
        {12.0L, "12"},
        {1234.25L, "1234.25"},
        {-1234.25L, "1234.25"},
        {1234567.891L, "1234567.891"},
        {99.95L, "99.95"}, // 18 digits read 99.9500000000000000 although the binary is below
        {0.015L, "0.015"},
        {0.1L, "0.1"},
        {1.0L / 3.0L, "0.33333333333333"},
        {2.0L / 3.0L, "0.66666666666667"},
        {0.000000000000005L, "0.00000000000001"}, // the fifteenth decimal rounds up
        {0.000000000000004L, "0"},
        {0.99999999999999999L, "1"},
        {1e15L, "1000000000000000"},
        {123456789012345678.0L, "123456789012345678"},
        // Beyond 18 digits only zeros follow: 2^64 is 18446744073709551616.
        {18446744073709551616.0L, "18446744073709551600"},
        // 18 significant digits leave room for 13 decimals here, not 14.
        {12345.678901234567891L, "12345.6789012345679"},
    };
    for (const auto& c : cases) {
        // The cast to double is for the failure message; the conversion gets the full long double.
        EXPECT_EQ(DigitText(c.Number), c.Text) << static_cast<double>(c.Number);
    }
}

// One row drives two calls that differ in the grouping flag, so both texts must show the same
// digits. No width in the table exceeds its text, which keeps padding out of these checks.
struct DisplayCase {
    long double Number;
    int Width;
    int Precision;
    const char* Grouped;
    const char* Plain;
};

// The half is judged on the 18 digits, not on the binary value: 12.345 reads 12.3450000000000000
// and so gives 12.35 at two decimals, even if the stored value lies slightly below.
TEST(DisplayText, RoundsEighteenDigitsWithHalvesAwayFromZero)
{
    // Rounding can lengthen the number: 99.95 carries into a third integer digit, and 999.995
    // becomes 1000.00, which needs a separator that the unrounded number had no place for. Groups
    // must therefore be set after rounding.
    const DisplayCase cases[] = {
        {1000.0L, 4, 0, "1,000", "1000"},
        {1234567.891L, 9, 2, "1,234,567.89", "1234567.89"},
        {-1234.5L, 5, 1, "-1,234.5", "-1234.5"},
        {123456789.5L, 9, 0, "123,456,790", "123456790"},
        {999999999.0L, 9, 0, "999,999,999", "999999999"},
        {100.0L, 3, 0, "100", "100"},
        {12.5L, 3, 1, "12.5", "12.5"},
        {0.015L, 3, 2, "0.02", "0.02"},
        {99.95L, 3, 1, "100.0", "100.0"},
        {-99.95L, 3, 1, "-100.0", "-100.0"},
        {12.345L, 4, 2, "12.35", "12.35"},
        {12.5L, 2, 0, "13", "13"},
        {0.5L, 1, 0, "1", "1"},
        {2.5L, 1, 0, "3", "3"},
        {-2.5L, 1, 0, "-3", "-3"},
        {0.00000001L, 9, 8, "0.00000001", "0.00000001"},
        {8.0L, 3, 2, "8.00", "8.00"},
        {0.0L, 3, 2, "0.00", "0.00"},
        {999.99L, 5, 2, "999.99", "999.99"},
        {999.995L, 5, 2, "1,000.00", "1000.00"},
        {0.4L, 1, 0, "0", "0"},
        {1.0L / 3.0L, 1, 18, "0.333333333333333333", "0.333333333333333333"},
        // Exactly 100000000000000000.5 in binary, but its 18 digits are a tie that rounds to
        // even, so no half is left for the shown precision to round up.
        {1e17L + 0.5L, 1, 0, "100,000,000,000,000,000", "100000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayText(c.Number, c.Width, c.Precision, true), c.Grouped)
            << static_cast<double>(c.Number);
        EXPECT_EQ(DisplayText(c.Number, c.Width, c.Precision, false), c.Plain)
            << static_cast<double>(c.Number);
    }
}

// The width is a minimum and counts the sign, point and separators: "1,234" has five characters,
// so width 6 adds one blank. A longer text is not cut, and a zero or negative width adds nothing.
TEST(DisplayText, PadsOnTheLeftUpToTheWidth)
{
    EXPECT_EQ(DisplayText(5.0L, 4, 0, true), "   5");
    EXPECT_EQ(DisplayText(-5.25L, 8, 2, false), "   -5.25");
    EXPECT_EQ(DisplayText(1234.0L, 6, 0, true), " 1,234");
    EXPECT_EQ(DisplayText(1234.0L, 2, 0, true), "1,234");
    EXPECT_EQ(DisplayText(7.0L, 0, 0, true), "7");
    EXPECT_EQ(DisplayText(7.0L, -3, 0, true), "7");
}

// Precisions 0 to 18 are taken as given; -1 and 19 are the first values outside and fall back to 2
// instead of being clamped to the nearer end.
TEST(DisplayText, PrecisionOutOfRangeShowsTwoDecimals)
{
    EXPECT_EQ(DisplayText(1.5L, 0, -1, false), "1.50");
    EXPECT_EQ(DisplayText(1.5L, 0, 19, false), "1.50");
    EXPECT_EQ(DisplayText(1.5L, 0, 18, false), "1.500000000000000000");
    EXPECT_EQ(EntryText(1.005L, 0, -7), "1.01"); // the binary is below 1.005, its 18 digits not
}

// The minus follows the number passed in, not the rounded digits, so -0.4 keeps it although no
// other digit than 0 is left. Negative zero is not below zero and gets none.
TEST(DisplayText, ANegativeNumberKeepsItsMinusAlsoWhenItRoundsToZero)
{
    EXPECT_EQ(DisplayText(-0.4L, 1, 0, true), "-0");
    EXPECT_EQ(DisplayText(-0.001L, 4, 2, true), "-0.00");
    EXPECT_EQ(DisplayText(-0.0L, 1, 0, true), "0");
    EXPECT_EQ(EntryText(-0.0L, 1, 0), "0");
}

// EntryText rounds as DisplayText does but puts the blanks behind: "1234.5" has six characters, so
// width 8 adds two.
TEST(EntryText, HasNoGroupsAndPadsOnTheRight)
{
    EXPECT_EQ(EntryText(1234.5L, 8, 1), "1234.5  ");
    EXPECT_EQ(EntryText(-12.0L, 5, 0), "-12  ");
    EXPECT_EQ(EntryText(99.95L, 3, 1), "100.0");
    EXPECT_EQ(EntryText(5.2L, 2, 1), "5.2");
    EXPECT_EQ(EntryText(1234567.891L, 9, 2), "1234567.89");
}

// Infinity and NaN ignore the precision but are still padded to the width. DigitText drops the
// minus here too.
TEST(NumberTexts, ExtremeValuesGiveWholeTexts)
{
    EXPECT_EQ(DisplayText(NaN, 5, 0, true), "  NAN");
    EXPECT_EQ(DisplayText(Inf, 0, 2, true), "INF");
    EXPECT_EQ(EntryText(-Inf, 5, 2), "-INF ");
    EXPECT_EQ(DigitText(-Inf), "INF");
    EXPECT_EQ(DigitText(NaN), "NAN");

    // The largest value is about 1.19e4932 and so has 4933 integer digits. Its digits start
    // 118973149535723176502, which round to 18 digits ending in 177, and the other 4915 places are
    // filled with zeros.
    const long double largest = std::numeric_limits<long double>::max();
    const std::string huge = DigitText(largest);
    EXPECT_EQ(huge.size(), 4933u);
    EXPECT_EQ(huge.substr(0, 18), "118973149535723177");
    EXPECT_EQ(huge.find_first_not_of('0', 18), std::string::npos);
    EXPECT_EQ(DisplayText(1e20L, 0, 0, true), "100,000,000,000,000,000,000");

    const long double tiny = std::numeric_limits<long double>::denorm_min();
    EXPECT_EQ(DigitText(tiny), "0");
    EXPECT_EQ(DisplayText(-tiny, 0, 18, false), "-0.000000000000000000");
}

struct ParseCase {
    const char* Text;
    long double Number;
};

// A currency sign may come first, then a plus or minus, then the digits. Separators may be left
// out, digits may be missing on either side of the point, and an empty text or a lone point counts
// as zero.
TEST(ParseText, ReadsNumbersWithSeparatorsAndPrefixes)
{
    const ParseCase cases[] = {
        {"", 0.0L},
        {"0", 0.0L},
        {"5", 5.0L},
        {"1,234", 1234.0L},
        {"1,234.5", 1234.5L},
        {"1,234,567", 1234567.0L},
        {"-1,234", -1234.0L},
        {"-123,456", -123456.0L},
        {"$1,234", 1234.0L},
        {"\\500", 500.0L},
        {"+5", 5.0L},
        {"12.", 12.0L},
        {".", 0.0L},
        {".5", 0.5L},
        {"-.5", -0.5L},
        {"1234567.891", 1234567.891L},
        {"0.00000001", 0.00000001L},
        {"99.95", 99.95L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseText(c.Text, ' '), c.Number) << c.Text;
    }
}

// ParseText reports no error: a caller cannot tell a refused text from one that reads zero.
TEST(ParseText, MalformedTextsGiveZero)
{
    // Once a separator appears, the first group needs one to three digits and each later one
    // exactly three, with none behind the point. Blanks are refused even at the ends. Forms such
    // as "1e5", "0x10", "inf" and "nan" are ones strtold would accept, so they have to be ruled
    // out separately.
    const char* const cases[] = {
        "12,34",    ",123",     "1234,567",     "1.234,5", "-,123,456", "1,2345", "1,,234", "1.2.3",
        "5-",       "1 2",      " 5",           "5 ",      "-",         "+",      "+-5",    "--5",
        "1e5",      "0x10",     "abc",          "$",       "$$5",       "\\$5",   "12#",    "inf",
        "nan",      "1,234,56", "12,345,678,9", "1\t2",
        "0001,234", // four digits before the separator: one group too few
    };
    for (const char* text : cases) {
        EXPECT_EQ(ParseText(text, ' '), 0.0L) << text;
    }
    // The explicit length 3 keeps the zero byte and the 2 in the view; without it the view would
    // end at the zero byte and read as a valid "1". The literal is split so that the 2 does not
    // join the octal escape.
    EXPECT_EQ(ParseText(std::string_view("1\0"
                                         "2",
                                         3),
                        ' '),
              0.0L);
}

// A full-width form lies 0xFEE0 above its ASCII character: EF BC 91 is U+FF11, which maps to 0x31,
// the digit 1. Both yen signs lie outside that block and need their own mapping.
TEST(ParseText, FullWidthFormsReadAsTheirHalfWidthForms)
{
    // Literals are split after an escape where a digit follows, since a hex escape would otherwise
    // swallow that digit.
    const ParseCase cases[] = {
        {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", 123.0L},                          // "１２３"
        {"\xEF\xBC\x8D\xEF\xBC\x95", -5.0L},                                       // "－５"
        {"\xEF\xBC\x8B\xEF\xBC\x95", 5.0L},                                        // "＋５"
        {"\xEF\xBC\x91\xEF\xBC\x8C\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94", 1234.0L}, // "１，２３４"
        {"\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", 1.5L},                            // "１．５"
        {"\xEF\xBC\x84\xEF\xBC\x97", 7.0L},                                        // "＄７"
        {"\xEF\xBF\xA5\xEF\xBC\x97", 7.0L},                                        // "￥７"
        {"\xC2\xA5"
         "7",
         7.0L},                   // "¥7"
        {"1\xEF\xBC\x90", 10.0L}, // mixed "1０"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseText(c.Text, ' '), c.Number) << c.Text;
    }
}

// One bad character refuses the whole text. Skipping it instead would turn several of these rows
// into 5, and a decoder that let the overlong C0 B5 through would get 0x35, also a 5.
TEST(ParseText, OtherNonAsciiAndMalformedUtf8GiveZero)
{
    const char* const cases[] = {
        "\xE3\x80\x80"
        "5",                // ideographic space
        "5\xE5\x86\x86",    // "円"
        "\xEF\xBD\x9F",     // U+FF5F, just past the full-width ASCII forms
        "\xEF\xBC\x80",     // U+FF00, just before them
        "\xEF\xBC",         // truncated sequence
        "\xC0\xB5",         // overlong "5"
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\x80"
        "5", // stray continuation byte
        "\xFF",
        "\xC2"
        "5", // lead byte followed by ASCII
    };
    for (const char* text : cases) {
        EXPECT_EQ(ParseText(text, ' '), 0.0L) << text;
    }
}

// The leading character is optional, may appear once, and stands before the sign. Full-width forms
// are mapped before it is compared, so a wide number sign matches '#' too.
TEST(ParseText, ALeadingCharacterReplacesTheCurrencySigns)
{
    EXPECT_EQ(ParseText("#12", '#'), 12.0L);
    EXPECT_EQ(ParseText("$12", '#'), 0.0L);
    EXPECT_EQ(ParseText("\\12", '#'), 0.0L);
    EXPECT_EQ(ParseText("12", '#'), 12.0L);
    EXPECT_EQ(ParseText("##12", '#'), 0.0L);
    EXPECT_EQ(ParseText("#-1,234", '#'), -1234.0L);
    EXPECT_EQ(ParseText("\xEF\xBC\x83"
                        "12",
                        '#'),
              12.0L); // "＃12"
    EXPECT_EQ(ParseText("$12", '$'), 12.0L);
    EXPECT_EQ(ParseText("$12", '\0'), 12.0L); // a zero character counts as the blank
}

// Leading is a single byte, while the same character takes three bytes of UTF-8 in Text.
struct LeadingCase {
    const char* Text;
    char Leading;
    long double Number;
};

TEST(ParseText, AKatakanaLeadingCharacterIsReadInItsHalfWidthForm)
{
    // Bytes A1 to DF stand for U+FF61 to U+FF9F, a distance of 0xFEC0: U+FF71 matches B1. The rows
    // with A0 and E0 keep that same distance just outside the range, so they fail if the offset is
    // applied without checking the bounds.
    const LeadingCase cases[] = {
        {"\xEF\xBD\xB1"
         "12",
         '\xB1', 12.0L}, // "ｱ12"
        {"\xEF\xBD\xB1"
         "-1,234",
         '\xB1', -1234.0L}, // "ｱ-1,234"
        {"\xEF\xBD\xA1"
         "5",
         '\xA1', 5.0L}, // "｡5", the first katakana byte
        {"\xEF\xBE\x9F"
         "5",
         '\xDF', 5.0L}, // "ﾟ5", the last
        {"12", '\xB1', 12.0L},
        {"\xEF\xBD\xB1"
         "12",
         ' ', 0.0L}, // no leading character set
        {"\xEF\xBD\xB2"
         "12",
         '\xB1', 0.0L}, // "ｲ12": another katakana
        {"12"
         "\xEF\xBD\xB1",
         '\xB1', 0.0L}, // only in front
        {"\xEF\xBD\xB1\xEF\xBD\xB1"
         "12",
         '\xB1', 0.0L},
        {"$12", '\xB1', 0.0L}, // it replaces the currency signs
        {"\xEF\xBD\xA0"
         "5",
         '\xA0', 0.0L}, // U+FF60, just before the katakana
        {"\xEF\xBE\xA0"
         "5",
         '\xE0', 0.0L}, // U+FFA0, just after them
    };
    for (const auto& c : cases) {
        // Going through unsigned char prints B1 as 177; where char is signed, a direct cast to int
        // would give a negative number.
        EXPECT_EQ(ParseText(c.Text, c.Leading), c.Number)
            << c.Text << " with " << static_cast<int>(static_cast<unsigned char>(c.Leading));
    }
}

// Well-formed texts beyond the range saturate instead of counting as malformed: 1e5000 becomes
// infinity with its sign, and 1e-5001 becomes zero.
TEST(ParseText, HugeAndTinyTextsDoNotFail)
{
    EXPECT_EQ(ParseText(Text("1", 5000), ' '), Inf);
    EXPECT_EQ(ParseText(Text("-1", 5000), ' '), -Inf);
    EXPECT_EQ(ParseText(Text("0.", 5000, "1"), ' '), 0.0L);
}

// Blanks at the ends are allowed, so padded output of EntryText can be read back, but separators
// are not, so grouped texts need ParseText. A refused text gives an empty optional, which is
// distinct from zero.
TEST(ConvertNumber, AllowsBlanksAroundButNothingElse)
{
    EXPECT_EQ(ConvertNumber("12.5  "), 12.5L);
    EXPECT_EQ(ConvertNumber("  -3"), -3.0L);
    EXPECT_EQ(ConvertNumber("100.0"), 100.0L);
    EXPECT_FALSE(ConvertNumber("-").has_value());
    EXPECT_FALSE(ConvertNumber("").has_value());
    EXPECT_FALSE(ConvertNumber("- 3").has_value());
    EXPECT_FALSE(ConvertNumber("1,234").has_value());
}

// The conversion rounds to the nearest 80-bit value, ties to even, on every platform.
TEST(ConvertNumber, RoundsToTheNearestValue)
{
    // With 64 significant bits, values from 2^64 to 2^65 are 2 apart, so 2^64 + 1 and 2^64 + 3 are
    // exact ties. The even neighbours are 2^64 and 2^64 + 4, one below its tie and one above.
    const long double two64 = std::ldexp(1.0L, 64); // 2^64, its neighbours 2 apart
    EXPECT_EQ(ConvertNumber("18446744073709551616"), two64);
    EXPECT_EQ(ConvertNumber("18446744073709551617"), two64); // tie, down to even
    EXPECT_EQ(ConvertNumber("18446744073709551617.000000000000000000000000001"), two64 + 2);
    EXPECT_EQ(ConvertNumber("18446744073709551619"), two64 + 4); // tie, up to even
    EXPECT_EQ(ConvertNumber("18446744073709551618.999"), two64 + 2);
    // A tie decided by a digit thousands of places behind the point.
    const std::string tie = Text("18446744073709551617.", 20000);
    EXPECT_EQ(ConvertNumber(tie), two64);
    // The added 1 stands at decimal 20001 and alone lifts the number above the tie, so a
    // conversion may not ignore digits past some fixed count.
    EXPECT_EQ(ConvertNumber(tie + "1"), two64 + 2);
    // Both operands are exact, so the division rounds once and gives the nearest value without
    // relying on how a decimal literal is converted.
    EXPECT_EQ(ConvertNumber("0.1"), 1.0L / 10);
    EXPECT_EQ(ConvertNumber("0.3"), 3.0L / 10);
    EXPECT_EQ(ConvertNumber("1234567.891"), 1234567891.0L / 1000);
}

TEST(ConvertNumber, ReachesTheEndsOfTheRange)
{
    // The largest finite value is 1.18973149535723176502...e4932; halfway to the next
    // power of two lies at 1.1897314953572317650535...e4932.
    const long double largest = std::numeric_limits<long double>::max();
    // Head and zeros add up to 4933 digits, here 40 + 4893, which sets the exponent to 4932.
    // Changing a head's length means changing its count as well.
    EXPECT_EQ(ConvertNumber(Text("1189731495357231765021263853030970205169", 4893)), largest);
    EXPECT_EQ(ConvertNumber(Text("11897314953572317650535", 4910)), largest);
    EXPECT_EQ(ConvertNumber(Text("11897314953572317650536", 4910)), Inf);
    EXPECT_EQ(ConvertNumber(Text("2", 4932)), Inf);
    const long double smallest = std::numeric_limits<long double>::denorm_min(); // 2^-16445
    // After 4950 zeros the first digit stands at decimal 4951, so this is
    // 3.6451995318824746025e-4951. Results this small are multiples of the smallest value, and
    // anything under half of it rounds to zero.
    EXPECT_EQ(ConvertNumber(Text("0.", 4950, "36451995318824746025")), smallest);
    EXPECT_EQ(ConvertNumber(Text("0.", 4950, "18225997659412373013")), smallest); // above half
    EXPECT_EQ(ConvertNumber(Text("0.", 4950, "18225997659412373012")), 0.0L);     // below half
    EXPECT_EQ(ConvertNumber(Text("0.", 4950, "72903990637649492051")), 2 * smallest);
    EXPECT_EQ(ConvertNumber(Text("-0.", 4950, "36451995318824746025")), -smallest);
    // The smallest normal value marks where the full 64-bit precision begins, so rounding must
    // land right on the border to the subnormal values.
    const long double minNormal = std::numeric_limits<long double>::min(); // 2^-16382
    EXPECT_EQ(ConvertNumber(Text("0.", 4931, "336210314311209350626267781732175260")), minNormal);
}

// Negative powers have no exact binary value, so each must be rounded once from the true power;
// multiplying by 0.1 repeatedly would let errors add up.
TEST(PowerOfTen, IsTheNearestValueToTheDecimalPower)
{
    EXPECT_EQ(PowerOfTen(0), 1.0L);
    EXPECT_EQ(PowerOfTen(3), 1000.0L);
    EXPECT_EQ(PowerOfTen(15), 1e15L);
    EXPECT_EQ(PowerOfTen(-2), 0.01L);
    EXPECT_EQ(PowerOfTen(-8), 0.00000001L);
    EXPECT_EQ(PowerOfTen(-14), 1e-14L);
    // The step of a three-digit field is the 80-bit value nearest to 0.01, its 64
    // significant bits written out.
    EXPECT_EQ(PowerOfTen(-2), 0xA3D70A3D70A3D70Ap-70L);
    // Exponents beyond the range give infinity or zero, not an error.
    EXPECT_EQ(PowerOfTen(5000), Inf);
    EXPECT_EQ(PowerOfTen(-5000), 0.0L);
}

} // namespace
} // namespace pellox
