/*
 * Checks the conversions between the stored record and GenerationSettings, without any backend.
 * The two mapping functions are tested in both directions and carry lengths over unchanged, even
 * those out of range. LengthAsLoaded brings a length into range, and SettingsAsLoaded combines it
 * with the mapping. StoredLength covers the step before storing, from a floating-point number to
 * 32 bits.
 */
#include "StoredChoicesPrinting.h"
#include "settings/StoredChoices.h"

#include "SampleChoices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

namespace pellox {
namespace {

// The number is first cut to a 64-bit integer and then to its low 32 bits. 1e30 saturates at 2^63
// - 1, whose low half is all ones, hence -1.
TEST(StoredLengthTest, TruncatesTowardZeroAndKeepsTheLow32Bits)
{
    EXPECT_EQ(StoredLength(7.9L), 7);
    EXPECT_EQ(StoredLength(0.0L), 0);
    EXPECT_EQ(StoredLength(-7.9L), -7);
    EXPECT_EQ(StoredLength(999.99L), 999);
    EXPECT_EQ(StoredLength(4294967301.5L), 5);         // 2^32 + 5
    EXPECT_EQ(StoredLength(2147483648.0L), INT32_MIN); // 2^31
    EXPECT_EQ(StoredLength(1e30L), -1);                // saturated at 2^63 - 1
    EXPECT_EQ(StoredLength(std::numeric_limits<long double>::quiet_NaN()), 0);
}

// A record whose every choice differs from the first-run one.
GenerationSettings AllChanged()
{
    GenerationSettings s;
    s.LengthMode = LengthKind::Variable;
    s.FixedLength = 20;
    // The start lies above the end on purpose: the mapping must not swap or adjust them.
    s.RangeStart = 12;
    s.RangeEnd = 5;
    s.UseLetters = false;
    s.UseDigits = false;
    s.UseSymbols = true;
    s.LetterCase = CaseKind::Lower;
    s.NeedLetter = true;
    s.NeedDigit = true;
    s.NeedSymbol = true;
    // The mask is indexed from 1, so 2 and 33 are the second and the last character of the stored
    // text.
    s.SymbolMask[2] = false;
    s.SymbolMask[33] = false;
    return s;
}

TEST(StoredChoicesMapping, TheFirstRunRecordIsStoredAsTheDefaultsOfTheStoredValues)
{
    // Both directions have to agree, or saving untouched first-run choices would change them.
    EXPECT_EQ(ToStoredChoices(FirstRunSettings), StoredChoices{});
    EXPECT_EQ(ToGenerationSettings(StoredChoices{}), FirstRunSettings);
}

TEST(StoredChoicesMapping, EveryChoiceGoesToItsValueAndComesBack)
{
    const StoredChoices stored = ToStoredChoices(AllChanged());
    StoredChoices expected;
    expected.NumOption = 1;
    expected.FixNumber = 20;
    expected.StNumber = 12;
    expected.EdNumber = 5;
    expected.Alpha = false;
    expected.Numeric = false;
    expected.Mark = true;
    expected.AlphaNeed = true;
    expected.NumericNeed = true;
    expected.MarkNeed = true;
    expected.AlphaCase = 1;
    expected.MarkString = "101111111111111111111111111111110";
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(ToGenerationSettings(stored), AllChanged());
    // Sample A has the lengths -5 and 999, which come back unchanged. The round trip works for
    // numbers that the mapping itself writes; a NumOption of 5 would return as 1.
    for (const StoredChoices& sample : {SampleChoicesA(), SampleChoicesB()}) {
        EXPECT_EQ(ToStoredChoices(ToGenerationSettings(sample)), sample);
    }
}

struct StoredNumbers {
    const char* name;
    std::int32_t numOption;
    std::int32_t alphaCase;
    LengthKind mode;
    // Empty if the number names no case.
    std::optional<CaseKind> named;
    CaseKind letterCase; // what the record takes
};

void PrintTo(const StoredNumbers& c, std::ostream* os) { *os << c.name; }

class StoredNumbersTest : public testing::TestWithParam<StoredNumbers> {};

// Any non-zero mode is Variable; a case number that names no case leaves the first-run case.
TEST_P(StoredNumbersTest, NameTheirModeAndCase)
{
    const StoredNumbers& c = GetParam();
    StoredChoices choices;
    choices.NumOption = c.numOption;
    choices.AlphaCase = c.alphaCase;
    // The lookup reports an unknown number as empty; the mapping then falls back to Both, as for 7
    // or -1.
    EXPECT_EQ(StoredCaseKind(c.alphaCase), c.named);
    const GenerationSettings settings = ToGenerationSettings(choices);
    EXPECT_EQ(settings.LengthMode, c.mode);
    EXPECT_EQ(settings.LetterCase, c.letterCase);
}

// The name of a row becomes part of the test's name, so it may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredNumbersTest,
    testing::Values(
        StoredNumbers{"FixedUpper", 0, 0, LengthKind::Fixed, CaseKind::Upper, CaseKind::Upper},
        StoredNumbers{"VariableLower", 1, 1, LengthKind::Variable, CaseKind::Lower, CaseKind::Lower},
        StoredNumbers{"FiveBoth", 5, 2, LengthKind::Variable, CaseKind::Both, CaseKind::Both},
        StoredNumbers{"MinusOneAndSeven", -1, 7, LengthKind::Variable, std::nullopt, CaseKind::Both},
        StoredNumbers{"LowestNumbers", INT32_MIN, INT32_MIN, LengthKind::Variable, std::nullopt,
                      CaseKind::Both},
        StoredNumbers{"CaseMinusOne", 0, -1, LengthKind::Fixed, std::nullopt, CaseKind::Both}),
    [](const testing::TestParamInfo<StoredNumbers>& info) { return info.param.name; });

TEST(StoredChoicesMapping, AMaskTextOfAnyFormReadsAsItsNormalForm)
{
    StoredChoices choices;
    choices.MarkString = "1x1";
    const GenerationSettings settings = ToGenerationSettings(choices);
    // The text is rebuilt from the 33 mask flags, so its original length and the x are gone.
    EXPECT_EQ(ToStoredChoices(settings).MarkString, "101" + std::string(30, '0'));
}

TEST(LengthAsLoadedTest, DropsTheMinusAndKeepsTheSpinnerRange)
{
    struct Row {
        std::int32_t stored;
        std::int32_t loaded;
    };
    // The sign is dropped before the limits apply: -5 gives 5, not 1, and -101 gives 100.
    // INT32_MIN has no positive counterpart in 32 bits, so a plain negation would overflow there.
    for (const Row row :
         {Row{1, 1}, Row{8, 8}, Row{100, 100}, Row{0, 1}, Row{101, 100}, Row{500, 100}, Row{-5, 5},
          Row{-1, 1}, Row{-100, 100}, Row{-101, 100}, Row{INT32_MAX, 100}, Row{INT32_MIN, 100}}) {
        EXPECT_EQ(LengthAsLoaded(row.stored), row.loaded) << "stored " << row.stored;
    }
}

TEST(LengthAsLoadedTest, TheLoadedRecordHasEveryLengthAsLoadedAndTheRestAsMapped)
{
    StoredChoices choices = SampleChoicesA(); // lengths 20, -5 and 999
    // The mapping alone would keep -5 and 999, so the three lengths are set by hand to what the
    // range makes of them.
    GenerationSettings expected = ToGenerationSettings(choices);
    expected.FixedLength = 20;
    expected.RangeStart = 5;
    expected.RangeEnd = 100;
    EXPECT_EQ(SettingsAsLoaded(choices), expected);
}

} // namespace
} // namespace pellox
