/*
 * Pins down the symbol table and the four pools that BuildPools derives from a settings record.
 * The table tests compare codes and captions with literals spelled out here, so a reordered or
 * missing entry fails on its own. The pool tests are table driven: a case starts from a default
 * record, changes a few fields through a callback, and states the letter, digit, symbol and
 * combined pools it expects. The first three pools are expected even for a kind that is switched
 * off, while the combined pool holds just the kinds that are on, in the order letters, digits,
 * symbols.
 */
#include "generation/Pools.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace pellox {
namespace {

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Smalls = "abcdefghijklmnopqrstuvwxyz";
// Position counts from one here, as in the table: '!' is 1, '&' is 6, '|' is 14 and the blank is
// 33.
constexpr std::string_view AllSymbols = "!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_ ";

// The indexes are table positions from 1 to 33. Their order is lost in the mask, and a repeated
// index changes nothing.
SymbolSet Only(std::initializer_list<int> indexes)
{
    SymbolSet mask = SymbolSet::None();
    for (const int index : indexes) {
        mask[index] = true;
    }
    return mask;
}

TEST(SymbolTable, HoldsEveryPrintableNonAlphanumericCharacterOnceInItsOrder)
{
    std::string codes;
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        codes += SymbolTable[i].Code;
    }
    EXPECT_EQ(codes, AllSymbols);
    std::string printable;
    // Runs from the blank to '~' and stops before 127, a control character. The bound still fits a
    // signed char, so the loop ends.
    for (char c = 32; c < 127; ++c) {
        printable += c;
    }
    for (const char c : printable) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Tests both directions: a symbol must be present and a letter or digit absent. Of the 95
        // characters 62 are alphanumeric, so the 33 codes must cover 33 symbols, which leaves no
        // room for a duplicate.
        EXPECT_EQ(codes.find(c) != std::string::npos, !alphanumeric) << "character " << int(c);
    }
}

TEST(SymbolTable, CaptionIsTheSymbolExceptForTheAmpersandAndTheBlank)
{
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        const SymbolEntry& entry = SymbolTable[i];
        const std::string expected = i == 6 ? "&&" : i == 33 ? "Space" : std::string(1, entry.Code);
        EXPECT_EQ(entry.Caption, expected) << "entry " << i;
    }
}

// The three kind pools are views, so the text behind them must outlive the tests: literals and
// namespace-scope strings qualify, a temporary string does not. The combined pool is often
// concatenated on the spot and therefore owns its text.
struct PoolCase {
    const char* name;
    std::function<void(GenerationSettings&)> change;
    std::string_view letterPool;
    std::string_view digitPool;
    std::string_view symbolPool;
    std::string combinedPool;
};

// The change that leaves only these symbols allowed.
std::function<void(GenerationSettings&)> OnlySymbols(std::initializer_list<int> indexes)
{
    // The mask is captured by value because the initializer list is gone when the test runs the
    // callback. UseSymbols stays at its default, off, so these cases alter the symbol pool but not
    // the combined one.
    return [mask = Only(indexes)](GenerationSettings& s) { s.SymbolMask = mask; };
}

// GoogleTest finds this by argument-dependent lookup and shows the case name in its messages
// instead of raw bytes.
void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class PoolsFromRecord : public testing::TestWithParam<PoolCase> {};

TEST_P(PoolsFromRecord, AreBuiltInTheirOrder)
{
    const PoolCase& c = GetParam();
    GenerationSettings settings;
    c.change(settings);
    const CharacterPools pools = BuildPools(settings);
    EXPECT_EQ(pools.Letters, c.letterPool);
    EXPECT_EQ(pools.Digits, c.digitPool);
    EXPECT_EQ(pools.Symbols, c.symbolPool);
    EXPECT_EQ(pools.Combined, c.combinedPool);
}

// Capitals come before small letters, and the comparisons depend on that order.
const std::string BothCases = std::string(Capitals) + std::string(Smalls);
const std::string BothCasesButABC = std::string(Capitals) + std::string(Smalls.substr(3));

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolsFromRecord,
    testing::Values(PoolCase{"DefaultRecord", [](GenerationSettings&) {}, BothCases, DigitPool, AllSymbols,
                             BothCases + "0123456789"},
                    PoolCase{"AmpersandAndBlank", OnlySymbols({6, 33}), BothCases, DigitPool, "& ",
                             BothCases + "0123456789"},
                    PoolCase{"TableOrderNotSwitchOrder", OnlySymbols({26, 27, 1}), BothCases, DigitPool,
                             "!/*", BothCases + "0123456789"},
                    PoolCase{"SymbolsOnButNoneAllowed",
                             [](GenerationSettings& s) {
                                 s.UseSymbols = true;
                                 s.SymbolMask = SymbolSet::None();
                             },
                             BothCases, DigitPool, "", BothCases + "0123456789"},
                    PoolCase{"NoKindContributes",
                             [](GenerationSettings& s) {
                                 // With letters and digits off and no symbol allowed, the combined
                                 // pool is empty although the letter and digit pools are still
                                 // full.
                                 s.UseLetters = s.UseDigits = false;
                                 s.UseSymbols = true;
                                 s.SymbolMask = SymbolSet::None();
                             },
                             BothCases, DigitPool, "", ""},
                    PoolCase{"LettersOffKeepTheirPool",
                             [](GenerationSettings& s) {
                                 s.UseLetters = false;
                                 s.LetterCase = CaseKind::Upper;
                             },
                             Capitals, DigitPool, AllSymbols, "0123456789"},
                    PoolCase{"SmallLettersAndSymbols",
                             [](GenerationSettings& s) {
                                 s.UseSymbols = true;
                                 s.UseDigits = false;
                                 s.LetterCase = CaseKind::Lower;
                             },
                             Smalls, DigitPool, AllSymbols, std::string(Smalls) + std::string(AllSymbols)},
                    PoolCase{"EverythingOn", [](GenerationSettings& s) { s.UseSymbols = true; }, BothCases,
                             DigitPool, AllSymbols, BothCases + "0123456789" + std::string(AllSymbols)},
                    // Exclusions take their characters out of every pool, on or off, and out of
                    // the combined pool with them; characters of no pool take nothing out.
                    PoolCase{"ExcludedFromEveryPool",
                             [](GenerationSettings& s) {
                                 s.UseSymbols = true;
                                 s.LetterCase = CaseKind::Upper;
                                 s.SymbolMask = Only({1, 2, 14, 33});
                                 // The mask allows '!', '"', '|' and the blank, and the last two
                                 // are excluded, leaving two symbols. The letters lose both ends
                                 // and run from B to Y, the digits from 1 to 8. The final byte is
                                 // outside ASCII and matches nothing.
                                 s.Excluded = CharacterSet("AZ09| \xe9");
                             },
                             Capitals.substr(1, 24), "12345678", "!\"",
                             std::string(Capitals.substr(1, 24)) + "12345678!\""},
                    PoolCase{"EveryDigitExcluded",
                             [](GenerationSettings& s) { s.Excluded = CharacterSet(DigitPool); }, BothCases,
                             "", AllSymbols, BothCases},
                    PoolCase{"ExcludedFromAKindThatIsOff",
                             [](GenerationSettings& s) {
                                 s.UseLetters = false;
                                 s.Excluded = CharacterSet("abc");
                             },
                             BothCasesButABC, DigitPool, AllSymbols, "0123456789"},
                    // The look-alikes go with the characters excluded besides them.
                    PoolCase{"LookAlikesAndCharactersExcluded",
                             [](GenerationSettings& s) {
                                 s.LetterCase = CaseKind::Upper;
                                 s.SymbolMask = Only({1, 14});
                                 s.ExcludeLookAlikes = true;
                                 // Only 'A' and '2' go because of this set. The missing I, O, 0, 1
                                 // and '|' are the work of the look-alike switch, so the case
                                 // fails if either exclusion replaces the other.
                                 s.Excluded = CharacterSet("A2");
                             },
                             "BCDEFGHJKLMNPQRSTUVWXYZ", "3456789", "!", "BCDEFGHJKLMNPQRSTUVWXYZ3456789"}),
    [](const testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST(BuildPools, ACaseOutsideTheEnumerationGivesBothCases)
{
    GenerationSettings settings;
    // No enumerator is expected to match 7, so this reaches the fallback, which must yield all 52
    // letters rather than an empty pool.
    settings.LetterCase = static_cast<CaseKind>(7);
    EXPECT_EQ(BuildPools(settings).Letters, BothCases);
}

} // namespace
} // namespace pellox
