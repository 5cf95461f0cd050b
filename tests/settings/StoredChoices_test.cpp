/*
 * Checks the conversions between GenerationSettings and the StoredChoices record in both
 * directions, and the limits put on lengths as they are loaded. The main test changes one choice
 * at a time, saves it through a fake backend, compares all the stored texts with those of the
 * first run and loads the choice back. Its cases are partly written out and partly made from the
 * table of stored values, and a separate test checks that each stored name has a case. The
 * remaining tests cover stored numbers and masks that name no valid choice.
 */
#include "StoredChoicesPrinting.h"
#include "settings/StoredChoices.h"

#include "FakeSettingsBackend.h"
#include "SampleChoices.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pellox {
namespace {

TEST(StoredLengthTest, TruncatesTowardZeroAndKeepsTheLow32Bits)
{
    EXPECT_EQ(StoredLength(7.9L), 7);
    EXPECT_EQ(StoredLength(0.0L), 0);
    EXPECT_EQ(StoredLength(-7.9L), -7);
    EXPECT_EQ(StoredLength(999.99L), 999);
    EXPECT_EQ(StoredLength(4294967301.5L), 5);         // 2^32 + 5
    EXPECT_EQ(StoredLength(2147483648.0L), INT32_MIN); // 2^31
    // The low 32 bits of 2^63 - 1 are all ones, which read as -1 in a signed number.
    EXPECT_EQ(StoredLength(1e30L), -1);                // saturated at 2^63 - 1
    EXPECT_EQ(StoredLength(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(StoredChoicesMapping, TheFirstRunRecordIsStoredAsTheDefaultsOfTheStoredValues)
{
    // Both directions are checked because each has its own code: a default changed in one of the
    // two types alone fails here.
    EXPECT_EQ(ToStoredChoices(FirstRunSettings), StoredChoices{});
    EXPECT_EQ(ToGenerationSettings(StoredChoices{}), FirstRunSettings);
}

// One choice changed from the first run, and the one stored value that must say so.
struct OneChoice {
    const char* Name; // the stored value
    // Has to leave the settings different from the first run, or the test stops at its ASSERT_NE.
    std::function<void(GenerationSettings&)> Change;
    std::string Text;
};

void PrintTo(const OneChoice& c, std::ostream* os) { *os << c.Name << "=" << c.Text; }

// An on/off choice turned the other way, stored as "1" or "0".
template <auto Member>
void AddTurnedOver(std::vector<OneChoice>& cases, const char* name)
{
    // The macro below calls this for every row of the table. For a member that is not a bool the
    // body is discarded at compile time, so the negation need not compile for it and no case is
    // added.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(FirstRunSettings.*Member)>, bool>) {
        cases.push_back({name, [](GenerationSettings& s) { s.*Member = !(s.*Member); },
                         FirstRunSettings.*Member ? "0" : "1"});
    }
}

// Every on/off choice of the table turned over, and a change of each other value with its text.
const std::vector<OneChoice> OneChoices = [] {
    // The values that are not on/off need cases by hand, and so does a new one of that kind.
    // AlphaCase has two, since the first run's case is Both and either other case must be told
    // apart from it.
    std::vector<OneChoice> cases = {
        {"NumOption", [](auto& s) { s.LengthMode = LengthKind::Variable; }, "1"},
        {"FixNumber", [](auto& s) { s.FixedLength = 20; }, "20"},
        {"StNumber", [](auto& s) { s.RangeStart = 12; }, "12"},
        {"EdNumber", [](auto& s) { s.RangeEnd = 5; }, "5"},
        {"AlphaCase", [](auto& s) { s.LetterCase = CaseKind::Upper; }, "0"},
        {"AlphaCase", [](auto& s) { s.LetterCase = CaseKind::Lower; }, "1"},
        {"MarkString", [](auto& s) { s.SymbolMask[2] = s.SymbolMask[33] = false; },
         "101111111111111111111111111111110"},
    };
#define PELLOX_TURN_OVER(name, encoding, loadPosition, member)                                               \
    AddTurnedOver<&GenerationSettings::member>(cases, #name);
    PELLOX_STORED_CHOICES(PELLOX_TURN_OVER)
#undef PELLOX_TURN_OVER
    return cases;
}();

// The stored texts of a record, by name, as a save writes them.
std::map<std::string, std::string> SavedTexts(const GenerationSettings& settings,
                                              FakeSettingsBackend& backend)
{
    // The backend belongs to the caller, who can load from it again after the texts have been
    // collected.
    SaveChoices(backend, ToStoredChoices(settings));
    std::map<std::string, std::string> texts;
    for (const std::string_view name : StoredNames) {
        // A name that was not written gets a marker text, so the comparison of the maps shows it
        // instead of an exception ending the test.
        texts[std::string(name)] = backend.Text(DefaultSection, std::string(name)).value_or("<missing>");
    }
    return texts;
}

class OneChoiceTest : public testing::TestWithParam<OneChoice> {};

// A choice goes to its own value and to no other, and comes back from it alone: a value swapped
// with another, on either side or both, or left out, fails here.
TEST_P(OneChoiceTest, GoesToItsOwnValueAndComesBack)
{
    GenerationSettings changed = FirstRunSettings;
    GetParam().Change(changed);
    ASSERT_NE(changed, FirstRunSettings);
    FakeSettingsBackend firstRun;
    std::map<std::string, std::string> expected = SavedTexts(FirstRunSettings, firstRun);
    // Without this a misspelt name would be added to the expected texts by the assignment below,
    // and the failure would seem to lie in the save.
    ASSERT_TRUE(expected.contains(GetParam().Name));
    expected[GetParam().Name] = GetParam().Text;

    FakeSettingsBackend backend;
    // Comparing all the texts shows both that the choice reached its own value and that no other
    // value moved.
    EXPECT_EQ(SavedTexts(changed, backend), expected);
    EXPECT_EQ(ToGenerationSettings(LoadChoices(backend, nullptr)), changed);
}

INSTANTIATE_TEST_SUITE_P(EachChoice, OneChoiceTest, testing::ValuesIn(OneChoices));

TEST(StoredChoicesMapping, EveryStoredValueHoldsAChoiceOfItsOwn)
{
    for (const std::string_view name : StoredNames) {
        EXPECT_TRUE(std::any_of(OneChoices.begin(), OneChoices.end(),
                                [&](const OneChoice& c) { return c.Name == name; }))
            << name << " holds no choice of the cases above";
    }
}

TEST(StoredChoicesMapping, SampleChoicesComeBackFromTheirRecord)
{
    for (const StoredChoices& sample : {SampleChoicesA(), SampleChoicesB()}) {
        // Starts from the stored side, with lengths such as -5 and 999 in sample A: the plain
        // mapping has to carry them unchanged, since limiting them is left to SettingsAsLoaded.
        EXPECT_EQ(ToStoredChoices(ToGenerationSettings(sample)), sample);
    }
}

struct StoredNumbers {
    const char* name;
    std::int32_t numOption;
    std::int32_t alphaCase;
    LengthKind mode;
    // What StoredCaseKind returns, empty for a number that names no case. The settings still need
    // a case then, so letterCase holds Both in those rows.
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
    EXPECT_EQ(StoredCaseKind(c.alphaCase), c.named);
    const GenerationSettings settings = ToGenerationSettings(choices);
    EXPECT_EQ(settings.LengthMode, c.mode);
    EXPECT_EQ(settings.LetterCase, c.letterCase);
}

// The names become part of the test names, where GoogleTest takes no minus sign or space, hence
// "MinusOneAndSeven" for -1 and 7. They must also differ from one another.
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
    // Symbols 1 and 3 are on, "x" counts as off, and the 30 symbols the text does not reach are
    // off as well.
    EXPECT_EQ(ToStoredChoices(settings).MarkString, "101" + std::string(30, '0'));
}

TEST(LengthAsLoadedTest, DropsTheMinusAndKeepsTheSpinnerRange)
{
    struct Row {
        std::int32_t stored;
        std::int32_t loaded;
    };
    // The sign goes first, then the result is held between 1 and 100: -5 gives 5, -101 gives 100
    // and 0 gives 1. INT32_MIN is included because its magnitude, 2^31, does not fit in 32 signed
    // bits.
    for (const Row row :
         {Row{1, 1}, Row{8, 8}, Row{100, 100}, Row{0, 1}, Row{101, 100}, Row{500, 100}, Row{-5, 5},
          Row{-1, 1}, Row{-100, 100}, Row{-101, 100}, Row{INT32_MAX, 100}, Row{INT32_MIN, 100}}) {
        EXPECT_EQ(LengthAsLoaded(row.stored), row.loaded) << "stored " << row.stored;
    }
}

TEST(LengthAsLoadedTest, TheLoadedRecordHasEveryLengthAsLoadedAndTheRestAsMapped)
{
    StoredChoices choices = SampleChoicesA(); // lengths 20, -5 and 999
    GenerationSettings expected = ToGenerationSettings(choices);
    // 20 is in range and stays, -5 loses its sign, and 999 is cut to 100; the other members are
    // expected exactly as the plain mapping gives them.
    expected.FixedLength = 20;
    expected.RangeStart = 5;
    expected.RangeEnd = 100;
    EXPECT_EQ(SettingsAsLoaded(choices), expected);
}

} // namespace
} // namespace pellox
