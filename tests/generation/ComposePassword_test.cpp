/*
 * Checks how a password is composed from settings and a random source, through ComposePassword and
 * through a Composer that can be used again. Most tests script the answers to the draws and
 * compare the recorded calls, which fixes the order: the reseed, the length if it varies, the
 * positions reserved for required kinds, then the characters from left to right. One test explores
 * the reservation draws of short passwords instead. The system's source serves where only lengths,
 * allowed characters or counts matter. A change to the order or the bounds of the draws therefore
 * fails the scripted tests even when the passwords remain just as random.
 */
#include "generation/ComposePassword.h"

#include "ChiSquare.h"
#include "KeptPools.h"
#include "LengthSettings.h"
#include "ScriptedRandomSource.h"
#include "generation/Pools.h"
#include "generation/SystemRandomSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pellox {
namespace {

using test::ExploringRandomSource;
using test::Fixed;
using test::Keeping;
using test::ScriptedRandomSource;
using test::Variable;
using testing::ElementsAre;
using testing::ElementsAreArray;

ComposeResult Compose(const GenerationSettings& settings, RandomSource& random)
{
    return ComposePassword(settings, random);
}

// Builds the expected record of a password without reservations: the calls in head, then one draw
// with the same bound for each character. Calls({"reseed", "1"}, 7, "62") gives nine entries.
std::vector<std::string> Calls(std::initializer_list<std::string> head, std::size_t repeats,
                               const std::string& bound)
{
    std::vector<std::string> calls(head);
    calls.insert(calls.end(), repeats, bound);
    return calls;
}

TEST(ComposePassword, ScriptedDrawsFixTheWholePassword)
{
    GenerationSettings settings = Fixed(4);
    settings.LetterCase = CaseKind::Upper;
    settings.NeedDigit = true;
    // Pool of the free positions: the 26 capitals, then the ten digits.
    ScriptedRandomSource random({2, 0, 35, 7, 25});
    // Answer 2 of bound 4 reserves the third position for the digit. From left to right, 0 then
    // gives A, 35 the last of the 36 characters, 9, answer 7 of bound 10 the reserved 7, and 25
    // gives Z.
    EXPECT_EQ(Compose(settings, random), "A97Z");
    // The bounds tell the draws apart: 4 is the choice of a position, 36 a free position and 10
    // the reserved digit.
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "4", "36", "36", "10", "36"));
    EXPECT_TRUE(random.AllAnswersUsed());
}

// Written over a string that held a longer password: the same draws, the same password, nothing
// of the old one left; NoCharacters leaves the string empty.
TEST(Composer, GivesWhatComposePasswordGivesOverTheLastPassword)
{
    GenerationSettings settings = Fixed(4);
    settings.LetterCase = CaseKind::Upper;
    settings.NeedDigit = true;
    const Composer composer(settings);
    // Thirty characters are more than the four to be written, so any that survived would show in
    // the comparison below.
    std::string password(30, '#');
    ScriptedRandomSource random({2, 0, 35, 7, 25});
    EXPECT_TRUE(composer.ComposeInto(password, random));
    EXPECT_EQ(password, "A97Z");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "4", "36", "36", "10", "36"));

    settings.UseLetters = settings.UseDigits = false;
    ScriptedRandomSource noDraws({});
    // A second Composer is built from the changed settings. The string still holds A97Z from the
    // first half, so the check after this one shows that a failed composition clears it.
    EXPECT_FALSE(Composer(settings).ComposeInto(password, noDraws));
    EXPECT_EQ(password, "");
}

// In its place among other text, as pellox-cli composes its output: the same draws and characters
// as over a string of its own, nothing written beyond the password, and nothing at all for
// NoCharacters. The place asked for is the longest length, of either order of a range.
TEST(Composer, ComposeAtWritesOnlyThePasswordsPlace)
{
    GenerationSettings settings = Fixed(4);
    settings.LetterCase = CaseKind::Upper;
    settings.NeedDigit = true;
    const Composer composer(settings);
    EXPECT_EQ(composer.LongestLength(), 4u);
    std::string text(10, '#');
    ScriptedRandomSource random({2, 0, 35, 7, 25});
    // The span starts at the fourth character and has room for seven, more than the four that
    // LongestLength asks for. The three marks on either side of A97Z show that the writing stays
    // within its place.
    const Composer::Written written = composer.ComposeAt(std::span(text).subspan(3), random);
    EXPECT_TRUE(written.Composed);
    EXPECT_EQ(written.Length, 4u);
    EXPECT_EQ(text, "###A97Z###");
    EXPECT_TRUE(random.AllAnswersUsed());

    settings.UseLetters = settings.UseDigits = false;
    ScriptedRandomSource noDraws({});
    EXPECT_FALSE(Composer(settings).ComposeAt(text, noDraws).Composed);
    // Here ComposeAt differs from ComposeInto: on failure it leaves the text as it was, since the
    // text around the place belongs to the caller.
    EXPECT_EQ(text, "###A97Z###");

    EXPECT_EQ(Composer(Variable(9, 3)).LongestLength(), 9u);
    EXPECT_EQ(Composer(Variable(3, 9)).LongestLength(), 9u);
}

// Its reservations view the pools it holds: a copy would draw from the original's.
static_assert(!std::is_copy_constructible_v<Composer> && !std::is_copy_assignable_v<Composer>);

// One composer for many passwords: each composition re-seeds and draws afresh, and a password
// without reservations is written over a longer one just as one with them is.
TEST(Composer, EachPasswordStartsWithItsOwnReseed)
{
    GenerationSettings settings = Fixed(3);
    settings.LetterCase = CaseKind::Upper;
    const Composer composer(settings);
    std::string password(30, '#');
    // Three answers for each password, over the 36 capitals and digits: 0, 1 and 35 give AB9, then
    // 25, 26 and 2 give Z0C. Digits start at answer 26.
    ScriptedRandomSource random({0, 1, 35, 25, 26, 2});
    ASSERT_TRUE(composer.ComposeInto(password, random));
    EXPECT_EQ(password, "AB9");
    ASSERT_TRUE(composer.ComposeInto(password, random));
    EXPECT_EQ(password, "Z0C");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "36", "36", "36", "reseed", "36", "36", "36"));
    EXPECT_TRUE(random.AllAnswersUsed());
}

// The two sources get the same answers, so equal passwords and equal calls show that the order of
// the bounds changes neither the draws nor their meaning.
TEST(ComposePassword, ReversedRangeGivesWhatTheOrderedRangeGives)
{
    for (const std::uint32_t answer : {0u, 3u, 7u}) {
        std::vector<std::uint32_t> answers{answer};
        // One answer for the length and one for each character. Lengths 5 to 12 make a bound of 8,
        // and the length is 5 plus the answer: answer 3 gives 8 characters and needs 9 answers.
        answers.resize(1 + 5 + answer, 0);
        ScriptedRandomSource ordered(answers);
        ScriptedRandomSource reversed(answers);
        const ComposeResult fromOrdered = Compose(Variable(5, 12), ordered);
        EXPECT_EQ(Compose(Variable(12, 5), reversed), fromOrdered);
        ASSERT_TRUE(fromOrdered.has_value());
        EXPECT_EQ(fromOrdered->size(), 5 + answer);
        EXPECT_EQ(reversed.Calls, ordered.Calls);
        EXPECT_THAT(ordered.Calls, ElementsAreArray(Calls({"reseed", "8"}, 5 + answer, "62")));
    }
}

// A range of a single length still costs one draw, of bound 1. Leaving it out would shift each
// later answer of a scripted source by one.
TEST(ComposePassword, EqualBoundsStillDrawTheLength)
{
    ScriptedRandomSource random(std::vector<std::uint32_t>(1 + 7, 0));
    EXPECT_EQ(Compose(Variable(7, 7), random), "AAAAAAA");
    EXPECT_THAT(random.Calls, ElementsAreArray(Calls({"reseed", "1"}, 7, "62")));
}

TEST(ComposePassword, LengthZeroIsTheEmptyPasswordWithoutFurtherDraws)
{
    GenerationSettings fixed = Fixed(0);
    // Required kinds have no position to go to at length zero, so they must not cause a
    // reservation draw, whose bound would be 0.
    fixed.NeedLetter = fixed.NeedDigit = true;
    ScriptedRandomSource fixedRandom({});
    EXPECT_EQ(Compose(fixed, fixedRandom), "");
    EXPECT_THAT(fixedRandom.Calls, ElementsAre("reseed"));

    GenerationSettings variable = Variable(0, 0);
    variable.NeedLetter = true;
    // The variable length still takes its draw, of bound 1 for the range 0 to 0; only the draws
    // after it fall away.
    ScriptedRandomSource variableRandom({0});
    EXPECT_EQ(Compose(variable, variableRandom), "");
    EXPECT_THAT(variableRandom.Calls, ElementsAre("reseed", "1"));
}

TEST(ComposePassword, NoCharactersMakesNoDrawAfterTheLength)
{
    GenerationSettings nothing = Variable(3, 9);
    nothing.UseLetters = nothing.UseDigits = false;
    nothing.NeedLetter = nothing.NeedDigit = true;
    // The length is drawn before the empty pool is reported: 3 to 9 are seven lengths, hence bound
    // 7. With a fixed length, as in the second half, only the reseed remains.
    ScriptedRandomSource random({4});
    EXPECT_EQ(Compose(nothing, random), NoCharacters);
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "7"));

    GenerationSettings noSymbolAllowed = Fixed(5);
    noSymbolAllowed.UseLetters = noSymbolAllowed.UseDigits = false;
    noSymbolAllowed.UseSymbols = noSymbolAllowed.NeedSymbol = true;
    // Symbols are on and required, but the mask allows none of them, which must count the same as
    // having no kind at all.
    noSymbolAllowed.SymbolMask = SymbolSet::None();
    ScriptedRandomSource fixedRandom({});
    EXPECT_EQ(Compose(noSymbolAllowed, fixedRandom), NoCharacters);
    EXPECT_THAT(fixedRandom.Calls, ElementsAre("reseed"));
}

TEST(ComposePassword, NeedsOfKindsThatAreOffReserveNothing)
{
    GenerationSettings digitsOnly = Fixed(3);
    digitsOnly.UseLetters = false;
    digitsOnly.NeedLetter = true;
    digitsOnly.UseSymbols = false;
    digitsOnly.NeedSymbol = true;
    // Three answers for three characters: a reservation would show as an extra draw of bound 3
    // ahead of the tens.
    ScriptedRandomSource random({1, 2, 3});
    EXPECT_EQ(Compose(digitsOnly, random), "123");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "10", "10", "10"));

    GenerationSettings noSymbolAllowed = Fixed(2);
    noSymbolAllowed.UseSymbols = noSymbolAllowed.NeedSymbol = true;
    noSymbolAllowed.SymbolMask = SymbolSet::None();
    // The pool is the 62 letters and digits alone, so 0 is its first character, A, and 61 its
    // last, 9.
    ScriptedRandomSource noSymbolRandom({0, 61});
    EXPECT_EQ(Compose(noSymbolAllowed, noSymbolRandom), "A9");
    EXPECT_THAT(noSymbolRandom.Calls, ElementsAre("reseed", "62", "62"));
}

TEST(ComposePassword, OnlyDigitsRequiredDrawTheReservedOneWithBoundTen)
{
    GenerationSettings settings = Fixed(3);
    settings.UseLetters = false;
    settings.NeedDigit = true;
    // The position is drawn even though any character here would be a digit: answer 1 of bound 3
    // reserves the middle, and the other three answers become 4, 5 and 6.
    ScriptedRandomSource random({1, 4, 5, 6});
    EXPECT_EQ(Compose(settings, random), "456");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "3", "10", "10", "10"));
}

TEST(ComposePassword, LengthOneHoldsTheLastKindRequired)
{
    GenerationSettings twoKinds = Fixed(1);
    twoKinds.NeedLetter = twoKinds.NeedDigit = true;
    // The letter reserves the only position, then the digit takes it over with a draw of bound 1.
    // Only the digit's character is drawn, with answer 4 of bound 10.
    ScriptedRandomSource random({0, 0, 4});
    EXPECT_EQ(Compose(twoKinds, random), "4");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "1", "1", "10"));

    GenerationSettings threeKinds = twoKinds;
    threeKinds.UseSymbols = threeKinds.NeedSymbol = true;
    // The symbol comes last and takes the position from the digit. Answer 32 of bound 33 is the
    // last symbol, the blank.
    ScriptedRandomSource threeRandom({0, 0, 0, 32});
    EXPECT_EQ(Compose(threeKinds, threeRandom), " ");
    EXPECT_THAT(threeRandom.Calls, ElementsAre("reseed", "1", "1", "1", "33"));
}

TEST(ComposePassword, LengthTwoKeepsBothRequiredKindsWhenTheDigitHitsTheLetterTwice)
{
    GenerationSettings settings = Fixed(2);
    settings.NeedLetter = settings.NeedDigit = true;
    // Letter at position 1; both digit draws hit it; the one free position is answer 0 of bound 1.
    ScriptedRandomSource random({0, 0, 0, 0, 5, 3});
    // The digit goes to the second position, the only one left, so 5 picks F from the 52 letters
    // and 3 picks the digit. Without that last draw among the free positions, two hits in a row
    // could cost a required letter.
    EXPECT_EQ(Compose(settings, random), "F3");
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "2", "2", "2", "1", "52", "10"));
}

// Every sequence of answers to the reservation draws, for short passwords and every set of
// required kinds. Free positions always get the blank (the last character of the combined pool)
// and reserved ones the first character of their pool, so the password shows its slot template:
// "A" a letter, "0" a digit, "!" a symbol, " " a free position.
TEST(ComposePassword, EveryRequiredKindAppearsWheneverThereIsRoomForIt)
{
    for (std::int32_t length = 0; length <= 5; ++length) {
        // The three bits of needs stand for letter, digit and symbol: 5 requires a letter and a
        // symbol, so required becomes "A!".
        for (int needs = 0; needs < 8; ++needs) {
            GenerationSettings settings = Fixed(length);
            settings.UseSymbols = true;
            settings.NeedLetter = (needs & 1) != 0;
            settings.NeedDigit = (needs & 2) != 0;
            settings.NeedSymbol = (needs & 4) != 0;
            // Built in the order in which kinds are reserved, because the check for too short a
            // password relies on the last character being the kind that wins.
            const std::string required = std::string(settings.NeedLetter ? "A" : "") +
                                         (settings.NeedDigit ? "0" : "") + (settings.NeedSymbol ? "!" : "");
            // Bound 95 is the combined pool of 52 letters, 10 digits and 33 symbols, so answer 94
            // is the blank. Reservation bounds are at most 5 here, well below the pools' bounds of
            // 10, 33, 52 and 95.
            const auto fixedAnswer = [](std::uint32_t bound) { return bound == 95 ? bound - 1 : 0; };
            ExploringRandomSource random(static_cast<std::uint32_t>(length), fixedAnswer);
            do {
                const ComposeResult password = Compose(settings, random);
                ASSERT_TRUE(password.has_value());
                ASSERT_EQ(password->size(), static_cast<std::size_t>(length));
                const auto count = [&](char c) { return std::count(password->begin(), password->end(), c); };
                SCOPED_TRACE("length " + std::to_string(length) + ", required \"" + required +
                             "\", password \"" + *password + "\"");
                // With room for all, each required kind stands once and the rest is free: length 5
                // with "A0!" leaves two blanks.
                if (static_cast<std::size_t>(length) >= required.size()) {
                    for (const char kind : required) {
                        EXPECT_EQ(count(kind), 1);
                    }
                    EXPECT_EQ(count(' '), length - static_cast<std::int32_t>(required.size()));
                } else if (length > 0) {
                    // With too little room no position stays free, and only the last kind is
                    // certain to appear. At length 2 with "A0!", the symbol replaces either the
                    // letter or the digit.
                    EXPECT_EQ(count(' '), 0);
                    EXPECT_EQ(count(required.back()), 1);
                }
            } while (random.NextRun());
        }
    }
}

TEST(ComposePassword, OnlyTheBlankAllowedGivesBlanks)
{
    GenerationSettings settings = Fixed(12);
    settings.UseLetters = settings.UseDigits = false;
    settings.UseSymbols = true;
    settings.SymbolMask = SymbolSet::None();
    // The mask's number for the blank is 33, one more than the answer 32 that draws it from the
    // full symbol pool.
    settings.SymbolMask[33] = true;
    SystemRandomSource random;
    EXPECT_EQ(Compose(settings, random), std::string(12, ' '));
}

struct BadInputCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    GenerationSettings settings;
    // The length expected after clamping, not the one asked for.
    std::size_t length;
    std::string allowed; // every character of the password is one of these
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of the struct;
// without it, a failure would print the struct's raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class ComposeBadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(ComposeBadInput, IsClampedAndReadsOnlyThePools)
{
    const BadInputCase& c = GetParam();
    SystemRandomSource random;
    const ComposeResult password = ComposePassword(c.settings, random);
    ASSERT_TRUE(password.has_value());
    EXPECT_EQ(password->size(), c.length);
    // For the cases of length 0 the allowed set is empty too, and the search in an empty password
    // still returns npos.
    EXPECT_EQ(password->find_first_not_of(c.allowed), std::string::npos);
}

const std::string Smalls = "abcdefghijklmnopqrstuvwxyz";
// All 33 symbols with the blank last.
const std::string AllSymbols = "!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_ ";

// Turns symbols on as well as requiring them, since a need of a kind that is off reserves nothing.
// Letters and digits keep their use flags as given.
GenerationSettings WithEverythingRequired(GenerationSettings settings)
{
    settings.UseSymbols = settings.NeedLetter = settings.NeedDigit = settings.NeedSymbol = true;
    return settings;
}

// Only the mode is replaced, so a value that names no mode must show its effect in the length: the
// case below expects the fixed 6.
GenerationSettings WithLengthMode(LengthKind mode)
{
    GenerationSettings settings = Fixed(6);
    settings.LengthMode = mode;
    return settings;
}

// Replaces the whole excluded set, so characters excluded earlier would be allowed again.
GenerationSettings WithoutDigits(GenerationSettings settings)
{
    settings.Excluded = CharacterSet(DigitPool);
    return settings;
}

// Must be defined after Smalls and before Everything, as these strings are initialized in the
// order in which they stand.
const std::string Alphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + Smalls + std::string(DigitPool);
const std::string Everything = Alphanumeric + AllSymbols;

// Lengths are clamped to 0 to 999, each end of a range by itself: INT_MAX and 1000 both become
// 999, which leaves a single length. Keeping leaves the letters and symbols given to it, here
// mostly a, b and the exclamation mark, while the digits stay; the mark is allowed in the result
// only where symbols are on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeBadInput,
    testing::Values(
        BadInputCase{"NegativeLength", Keeping(WithEverythingRequired(Fixed(-5)), "ab", "!"), 0, ""},
        BadInputCase{"LowestLength", Keeping(WithEverythingRequired(Fixed(INT_MIN)), "ab", "!"), 0, ""},
        BadInputCase{"LongLength", Keeping(WithEverythingRequired(Fixed(5000)), "ab", "!"), 999,
                     "ab0123456789!"},
        BadInputCase{"HighestLength", Keeping(Fixed(INT_MAX), "ab", "!"), 999, "ab0123456789"},
        BadInputCase{"RangeBelowZero", Keeping(Variable(-7, INT_MIN), "ab", "!"), 0, ""},
        BadInputCase{"RangeAboveTheMost", Keeping(Variable(INT_MAX, 1000), "ab", "!"), 999, "ab0123456789"},
        BadInputCase{"LengthModeOutsideTheEnumeration",
                     Keeping(WithLengthMode(static_cast<LengthKind>(9)), "ab", ""), 6, "ab0123456789"},
        // A required kind whose every character is excluded reserves nothing and adds nothing.
        BadInputCase{"EmptyLetterPoolContributesNothing", Keeping(WithEverythingRequired(Fixed(40)), "", "#"),
                     40, "0123456789#"},
        BadInputCase{"EmptyDigitPoolContributesNothing", WithoutDigits(WithEverythingRequired(Fixed(40))), 40,
                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + Smalls + AllSymbols}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

TEST(ComposePassword, EmptyLetterPoolAsTheOnlyKindIsNoCharacters)
{
    GenerationSettings settings = Keeping(Fixed(8), "", "");
    settings.UseDigits = false;
    settings.NeedLetter = true;
    SystemRandomSource random;
    EXPECT_EQ(ComposePassword(settings, random), NoCharacters);
}

// The bounds must be clamped before their distance is taken: 0 to 999 gives 1000 lengths, whereas
// INT_MAX minus INT_MIN would overflow. With no kind on, the composition ends after the length, so
// one answer is enough.
TEST(ComposePassword, WideRangeDrawsTheLengthWithBoundOneThousand)
{
    ScriptedRandomSource random({0});
    GenerationSettings settings = Variable(INT_MIN, INT_MAX);
    settings.UseLetters = settings.UseDigits = false;
    EXPECT_EQ(Compose(settings, random), NoCharacters);
    EXPECT_THAT(random.Calls, ElementsAre("reseed", "1000"));
}

struct StatisticsCase {
    const char* name;
    GenerationSettings settings;
    // Its size less one must be among the degrees of freedom in ChiSquareCriticalValue's table, or
    // the check fails for want of a critical value. No character may stand twice, as the second
    // one's count would stay zero.
    std::string alphabet; // the characters that can appear, each equally likely
    std::size_t passwords;
};

void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }

class ComposeStatistics : public testing::TestWithParam<StatisticsCase> {};

// Counts of every character over many passwords drawn from the system's source.
TEST_P(ComposeStatistics, CharactersAreUniformOverTheirPool)
{
    const StatisticsCase& c = GetParam();
    SystemRandomSource random;
    std::vector<std::uint64_t> counts(c.alphabet.size());
    for (std::size_t i = 0; i < c.passwords; ++i) {
        const ComposeResult password = Compose(c.settings, random);
        ASSERT_TRUE(password.has_value());
        for (const char character : *password) {
            // The place in the alphabet is the bin. The check that follows also keeps an
            // unexpected character from indexing past the counts.
            const std::size_t index = c.alphabet.find(character);
            ASSERT_NE(index, std::string::npos) << "unexpected character " << int(character);
            ++counts[index];
        }
    }
    test::ExpectUniform(counts);
}

// One flag both turns symbols on and requires them; letters and digits are only required, and stay
// on as Fixed has them.
GenerationSettings Needing(std::int32_t length, bool letter, bool digit, bool symbol)
{
    GenerationSettings settings = Fixed(length);
    settings.UseSymbols = symbol;
    settings.NeedLetter = letter;
    settings.NeedDigit = digit;
    settings.NeedSymbol = symbol;
    return settings;
}

// The number of passwords gives each character an expected count of about 2000: 8000 passwords of
// 16 characters over 62 make some 2065. At length 1 the last required kind takes the only
// position, so requiring a letter and a digit yields digits alone, and adding a symbol yields
// symbols alone.
INSTANTIATE_TEST_SUITE_P(
    Pools, ComposeStatistics,
    testing::Values(StatisticsCase{"DefaultRecordFreePositions", Fixed(16), Alphanumeric, 8000},
                    StatisticsCase{"AllKindsFreePositions",
                                   [] {
                                       GenerationSettings s = Fixed(16);
                                       s.UseSymbols = true;
                                       return s;
                                   }(),
                                   Everything, 12000},
                    StatisticsCase{"RequiredLetterOfBothCases", Needing(1, true, false, false),
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + Smalls, 52 * 2000},
                    StatisticsCase{"RequiredDigit", Needing(1, true, true, false), std::string(DigitPool),
                                   20000},
                    StatisticsCase{"RequiredSymbol", Needing(1, true, true, true), AllSymbols, 33 * 2000}),
    [](const testing::TestParamInfo<StatisticsCase>& info) { return info.param.name; });

TEST(ComposeStatistics, VariableLengthsAreUniformOverTheRange)
{
    SystemRandomSource random;
    std::vector<std::uint64_t> counts(8);
    // Eight lengths, 5 to 12, with 4000 passwords expected for each; the range is given in reverse
    // on purpose.
    for (int i = 0; i < 8 * 4000; ++i) {
        const ComposeResult password = Compose(Variable(12, 5), random);
        ASSERT_TRUE(password.has_value());
        ASSERT_GE(password->size(), 5u);
        ASSERT_LE(password->size(), 12u);
        // Length 5 counts in bin 0 and length 12 in bin 7; the two limits checked before this keep
        // the index inside the eight bins.
        ++counts[password->size() - 5];
    }
    test::ExpectUniform(counts);
}

} // namespace
} // namespace pellox
