#include "generation/MeasureEntropy.h"

#include "KeptPools.h"
#include "LengthSettings.h"
#include "ScriptedRandomSource.h"
#include "generation/ComposePassword.h"
#include "generation/Pools.h"
#include "generation/ReserveSlot.h"
#include "generation/SystemRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellox {
namespace {

using test::ExploringRandomSource;
using test::Fixed;
using test::Keeping;
using test::Variable;

constexpr double ExactBits = 1e-9;

GenerationSettings Needing(GenerationSettings settings, int needs)
{
    settings.NeedLetter = (needs & 1) != 0;
    settings.NeedDigit = (needs & 2) != 0;
    settings.NeedSymbol = (needs & 4) != 0;
    return settings;
}

// The shortest and the longest length of settings, as the window's fields hold them.
std::pair<std::int32_t, std::int32_t> Lengths(const GenerationSettings& settings)
{
    if (settings.LengthMode == LengthKind::Fixed) {
        return {settings.FixedLength, settings.FixedLength};
    }
    return std::minmax(settings.RangeStart, settings.RangeEnd);
}

std::string Describe(const GenerationSettings& settings)
{
    const std::string lengths =
        settings.LengthMode == LengthKind::Fixed
            ? "length " + std::to_string(settings.FixedLength)
            : "range " + std::to_string(settings.RangeStart) + ".." + std::to_string(settings.RangeEnd);
    return lengths + ", on " + (settings.UseLetters ? "L" : "") + (settings.UseDigits ? "D" : "") +
           (settings.UseSymbols ? "S" : "") + ", needs " + (settings.NeedLetter ? "L" : "") +
           (settings.NeedDigit ? "D" : "") + (settings.NeedSymbol ? "S" : "");
}

// Passwords grouped into classes of equally likely ones: how many a class holds, and the
// probability of each.
using Classes = std::vector<std::pair<long double, long double>>;

EntropyBits FiguresOf(const Classes& classes)
{
    long double entropy = 0;
    long double likeliest = 0;
    long double total = 0;
    for (const auto& [count, probability] : classes) {
        if (probability > 0) {
            entropy -= count * probability * std::log2(probability);
            likeliest = std::max(likeliest, probability);
            total += count * probability;
        }
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12) << "the classes are not the whole distribution";
    return {static_cast<double>(entropy), static_cast<double>(-std::log2(likeliest))};
}

void ExpectFigures(const GenerationSettings& settings, const EntropyBits& expected)
{
    const std::optional<EntropyBits> measured = MeasureEntropy(settings);
    ASSERT_TRUE(measured.has_value());
    EXPECT_NEAR(measured->Entropy, expected.Entropy, ExactBits);
    EXPECT_NEAR(measured->MinEntropy, expected.MinEntropy, ExactBits);
}

// One composition for each answer sequence that random walks: take(password, its probability).
template <class Take>
void EveryComposition(const GenerationSettings& settings, ExploringRandomSource& random, Take take)
{
    do {
        const ComposeResult password = ComposePassword(settings, random);
        ASSERT_TRUE(password.has_value()) << "NoCharacters";
        take(*password, random.RunProbability());
    } while (random.NextRun());
}

// Every answer sequence of every draw of the composition, the fill included: the exact
// probability of each password.
Classes EveryPassword(const GenerationSettings& settings)
{
    ExploringRandomSource random(std::numeric_limits<std::uint32_t>::max(), [](std::uint32_t) { return 0u; });
    std::map<std::string, long double> distribution;
    EveryComposition(settings, random, [&](const std::string& password, long double probability) {
        distribution[password] += probability;
    });
    Classes classes;
    for (const auto& entry : distribution) {
        classes.emplace_back(1, entry.second);
    }
    return classes;
}

// Small pools and every draw walked, the fill's too. The ten digits multiply the walk by ten per
// position, so with digits on the lengths stop at three and the other kinds have one character.
TEST(MeasureEntropy, MatchesEveryAnswerSequenceOfTheComposition)
{
    struct Pools {
        bool digits;
        std::string letters;
        std::string symbols;
        std::vector<GenerationSettings> lengths;
    };
    const std::vector<Pools> table{
        {false,
         "ab",
         "#$%",
         {Fixed(0), Fixed(1), Fixed(2), Fixed(3), Fixed(4), Fixed(5), Fixed(6), Variable(0, 3),
          Variable(4, 1)}},
        {true, "a", "#", {Fixed(0), Fixed(1), Fixed(2), Fixed(3), Variable(3, 0)}},
    };
    for (const Pools& pools : table) {
        for (const GenerationSettings& length : pools.lengths) {
            for (int needs = 0; needs < 8; ++needs) {
                GenerationSettings settings = Keeping(Needing(length, needs), pools.letters, pools.symbols);
                settings.UseDigits = pools.digits;
                settings.UseSymbols = true;
                SCOPED_TRACE(Describe(settings));
                ExpectFigures(settings, FiguresOf(EveryPassword(settings)));
            }
        }
    }
}

// Pools larger than any length or reservation bound (at most 7 here): the walk takes every
// answer of the length and reservation draws, and each fill draw gets a fixed answer that names
// its pool in the password, the last character of a kind's own pool or the first of the
// combined one. That gives the composition's own templates with their exact probabilities.
const std::string EightLetters = "abcdefgh";
const std::string NineSymbols = "!#$%&()*+";
constexpr std::uint32_t LongestWalkedBound = 7;

// The slot template of each password with its probability: "A", "N", "M" reserved, " " free.
std::map<std::string, long double> EveryTemplate(const GenerationSettings& settings)
{
    const std::string combined = BuildPools(settings).Combined;
    const auto size = static_cast<std::uint32_t>(combined.size());
    ExploringRandomSource random(LongestWalkedBound,
                                 [size](std::uint32_t bound) { return bound == size ? 0 : bound - 1; });
    std::map<std::string, long double> templates;
    EveryComposition(settings, random, [&](const std::string& password, long double probability) {
        std::string slots;
        for (const char c : password) {
            slots += c == combined.front()      ? FreeSlot
                     : c == EightLetters.back() ? LetterSlot
                     : c == DigitPool.back()    ? DigitSlot
                     : c == NineSymbols.back()  ? SymbolSlot
                                                : '?';
        }
        EXPECT_EQ(slots.find('?'), std::string::npos) << password;
        templates[slots] += probability;
    });
    return templates;
}

// Each position is uniform over the pool its slot names, so the passwords that have the same
// kind of character at each position are equally likely: one class per such pattern.
Classes KindPatterns(const GenerationSettings& settings, const std::map<std::string, long double>& templates)
{
    std::vector<std::pair<char, std::size_t>> kinds; // the marker and pool size of each kind on
    if (settings.UseLetters) {
        kinds.emplace_back(LetterSlot, EightLetters.size());
    }
    if (settings.UseDigits) {
        kinds.emplace_back(DigitSlot, DigitPool.size());
    }
    if (settings.UseSymbols) {
        kinds.emplace_back(SymbolSlot, NineSymbols.size());
    }
    const auto combined = static_cast<long double>(BuildPools(settings).Combined.size());
    std::map<std::size_t, std::vector<std::pair<std::string, long double>>> byLength;
    for (const auto& entry : templates) {
        byLength[entry.first.size()].push_back(entry);
    }

    Classes classes;
    for (const auto& [length, ofLength] : byLength) {
        std::vector<std::size_t> pattern(length, 0); // the kind of each position, an odometer
        for (;;) {
            long double count = 1;
            for (const std::size_t kind : pattern) {
                count *= static_cast<long double>(kinds[kind].second);
            }
            long double probability = 0;
            for (const auto& [slots, weight] : ofLength) {
                long double each = weight;
                for (std::size_t position = 0; position < length; ++position) {
                    const auto& [marker, size] = kinds[pattern[position]];
                    each *= slots[position] == FreeSlot ? 1 / combined
                            : slots[position] == marker ? 1 / static_cast<long double>(size)
                                                        : 0;
                }
                probability += each;
            }
            classes.emplace_back(count, probability);
            std::size_t digit = 0;
            while (digit < length && ++pattern[digit] == kinds.size()) {
                pattern[digit++] = 0;
            }
            if (digit == length) {
                break;
            }
        }
    }
    return classes;
}

TEST(MeasureEntropy, MatchesEveryTemplateOfTheCompositionForEveryChoiceOfKinds)
{
    std::vector<GenerationSettings> lengths;
    for (std::int32_t length = 0; length <= 6; ++length) {
        lengths.push_back(Fixed(length));
    }
    lengths.push_back(Variable(0, 6));
    lengths.push_back(Variable(5, 2));
    for (const GenerationSettings& length : lengths) {
        for (int kindsOn = 1; kindsOn < 8; ++kindsOn) {
            for (int needs = 0; needs < 8; ++needs) {
                GenerationSettings settings = Keeping(Needing(length, needs), EightLetters, NineSymbols);
                settings.UseLetters = (kindsOn & 1) != 0;
                settings.UseDigits = (kindsOn & 2) != 0;
                settings.UseSymbols = (kindsOn & 4) != 0;
                SCOPED_TRACE(Describe(settings));
                ExpectFigures(settings, FiguresOf(KindPatterns(settings, EveryTemplate(settings))));
            }
        }
    }
}

// Monte Carlo against the real composition with the system's source. A password of length L
// with n_k characters of each required kind has the surprise -log2 P =
// log2 m + log2 (L(L-1)...(L-r+1)) + sum log2 |K_k| + (L-r) log2 |C| - log2 prod n_k, whose mean is
// the entropy. It lies within [top - log2 (L/r)^r, top] (the product is at most (L/r)^r), so by
// Hoeffding's inequality the mean of N samples strays more than range * sqrt(ln(2/d) / 2N) with
// probability below d; d = 1e-10 for each of the few settings keeps a false failure below 1e-9.
TEST(MeasureEntropy, AgreesWithTheMeanSurpriseOfPasswordsFromTheSystemSource)
{
    struct Sample {
        GenerationSettings settings;
        int count;
    };
    GenerationSettings symbols = Needing(Fixed(16), 7);
    symbols.UseSymbols = true;
    GenerationSettings upperAndFew = Needing(Variable(9, 4), 7);
    upperAndFew.LetterCase = CaseKind::Upper;
    upperAndFew.UseSymbols = true;
    upperAndFew.SymbolMask = SymbolSet::None();
    upperAndFew.SymbolMask[1] = upperAndFew.SymbolMask[28] = true;
    GenerationSettings longest = Needing(Fixed(999), 7);
    longest.UseSymbols = true;
    const std::vector<Sample> samples{
        {Needing(Fixed(12), 3), 200000},
        {symbols, 200000},
        {upperAndFew, 200000},
        {longest, 20000},
    };
    constexpr double FailureEach = 1e-10;

    SystemRandomSource random;
    for (const Sample& sample : samples) {
        const GenerationSettings& settings = sample.settings;
        SCOPED_TRACE(Describe(settings));
        const CharacterPools pools = BuildPools(settings);
        std::vector<std::string_view> required;
        for (const auto& [needed, pool] : {std::pair{settings.NeedLetter, std::string_view(pools.Letters)},
                                           std::pair{settings.NeedDigit, std::string_view(pools.Digits)},
                                           std::pair{settings.NeedSymbol, std::string_view(pools.Symbols)}}) {
            if (needed) {
                required.push_back(pool);
            }
        }
        const double combined = std::log2(static_cast<double>(pools.Combined.size()));
        const auto [low, high] = Lengths(settings);
        const double lengths = std::log2(static_cast<double>(high - low + 1));
        const double kinds = static_cast<double>(required.size());
        // Everything but the counts: the surprise of a password that holds one of each kind.
        const auto top = [&](std::size_t length) {
            double bits = lengths + static_cast<double>(length - required.size()) * combined;
            for (std::size_t k = 0; k < required.size(); ++k) {
                bits += std::log2(static_cast<double>(length - k)) +
                        std::log2(static_cast<double>(required[k].size()));
            }
            return bits;
        };
        double highest = -std::numeric_limits<double>::infinity();
        double lowest = std::numeric_limits<double>::infinity();
        for (std::int32_t length = low; length <= high; ++length) {
            const auto l = static_cast<std::size_t>(length);
            highest = std::max(highest, top(l));
            lowest = std::min(lowest, top(l) - kinds * std::log2(static_cast<double>(length) / kinds));
        }

        const Composer composer(settings);
        std::string password;
        double sum = 0;
        for (int i = 0; i < sample.count; ++i) {
            ASSERT_TRUE(composer.ComposeInto(password, random));
            double counts = 0;
            for (const std::string_view kind : required) {
                counts += std::log2(
                    static_cast<double>(std::count_if(password.begin(), password.end(), [&](char c) {
                        return kind.find(c) != std::string_view::npos;
                    })));
            }
            sum += top(password.size()) - counts;
        }
        const double tolerance =
            (highest - lowest) * std::sqrt(std::log(2 / FailureEach) / (2.0 * sample.count));
        const std::optional<EntropyBits> measured = MeasureEntropy(settings);
        ASSERT_TRUE(measured.has_value());
        EXPECT_NEAR(sum / sample.count, measured->Entropy, tolerance);
    }
}

TEST(MeasureEntropy, KnownValues)
{
    struct Known {
        const char* name;
        GenerationSettings settings;
        double entropy;
        double minEntropy;
    };
    GenerationSettings onlyTheBlank = Needing(Fixed(12), 4);
    onlyTheBlank.UseLetters = onlyTheBlank.UseDigits = false;
    onlyTheBlank.UseSymbols = true;
    onlyTheBlank.SymbolMask = SymbolSet::None();
    onlyTheBlank.SymbolMask[33] = true;
    GenerationSettings digitsOnly = Needing(Fixed(6), 2);
    digitsOnly.UseLetters = false;
    GenerationSettings lettersOff = Needing(Fixed(8), 1);
    lettersOff.UseLetters = false;
    GenerationSettings allThree = Needing(Fixed(2), 7);
    allThree.UseSymbols = true;
    GenerationSettings fewerLetters = Fixed(8);
    fewerLetters.Excluded = CharacterSet("0Oo1lI|");
    GenerationSettings threeDigitsRequired = Needing(Fixed(1), 2);
    threeDigitsRequired.Excluded = CharacterSet("0123456");
    const double letters = std::log2(52.0);
    const double digits = std::log2(10.0);
    const double symbols = std::log2(33.0);
    const std::vector<Known> table{
        {"EightFromSixtyTwo", Fixed(8), 8 * std::log2(62.0), 8 * std::log2(62.0)},
        {"EmptyPassword", Needing(Fixed(0), 7), 0, 0},
        {"EveryLengthFromZero", Variable(0, 0), 0, 0},
        {"OnePassword", onlyTheBlank, 0, 0},
        // The required kind is the whole pool: requiring it changes nothing.
        {"DigitsOnlyAndRequired", digitsOnly, 6 * digits, 6 * digits},
        {"NeedOfAKindThatIsOff", lettersOff, 8 * digits, 8 * digits},
        // One position, two kinds: the digit takes it over every time.
        {"OnePositionTwoKinds", Needing(Fixed(1), 3), digits, digits},
        // Two positions, three kinds: the symbol on either position, beside a letter or a digit.
        {"TwoPositionsThreeKinds", allThree, 2 + symbols + (letters + digits) / 2, 2 + symbols + digits},
        // Lengths 0 and 1, equally likely: the empty text or one of 62 characters.
        {"ZeroOrOne", Variable(1, 0), 1 + std::log2(62.0) / 2, 1},
        {"LongerThanTheFieldsHold", Fixed(5000), 999 * std::log2(62.0), 999 * std::log2(62.0)},
        {"Negative", Fixed(-3), 0, 0},
        // Exclusions: 48 letters and 8 digits are left, and the required digit is one of three.
        {"ExcludedCharacters", fewerLetters, 8 * std::log2(56.0), 8 * std::log2(56.0)},
        {"ReducedRequiredPool", threeDigitsRequired, std::log2(3.0), std::log2(3.0)},
    };
    for (const Known& known : table) {
        SCOPED_TRACE(known.name);
        ExpectFigures(known.settings, {known.entropy, known.minEntropy});
    }
}

TEST(MeasureEntropy, AReversedRangeGivesTheFiguresOfTheOrderedOne)
{
    for (int needs = 0; needs < 8; ++needs) {
        GenerationSettings ordered = Needing(Variable(2, 40), needs);
        ordered.UseSymbols = true;
        GenerationSettings reversed = ordered;
        std::swap(reversed.RangeStart, reversed.RangeEnd);
        const std::optional<EntropyBits> forward = MeasureEntropy(ordered);
        const std::optional<EntropyBits> backward = MeasureEntropy(reversed);
        ASSERT_TRUE(forward && backward);
        EXPECT_EQ(forward->Entropy, backward->Entropy);
        EXPECT_EQ(forward->MinEntropy, backward->MinEntropy);
        EXPECT_LT(forward->MinEntropy, forward->Entropy);
    }
}

TEST(MeasureEntropy, NoCharacterAvailableGivesNoFigures)
{
    GenerationSettings nothing = Keeping(Fixed(8), "", "!#");
    nothing.UseLetters = nothing.UseDigits = false;
    EXPECT_FALSE(MeasureEntropy(nothing).has_value());
    nothing.UseSymbols = true;
    EXPECT_TRUE(MeasureEntropy(nothing).has_value());
    EXPECT_FALSE(MeasureEntropy(Keeping(nothing, "", "")).has_value());
}

} // namespace
} // namespace pellox
