/*
 * Pins the character pools that passwords are drawn from, down to the order of the characters. The
 * symbol table is checked first, because the expected pools and the index masks in the later tests
 * rest on its order. Parameterized cases then change a default settings record, build the letter
 * and symbol pools from it and join them with the digits into the combined pool. The last tests
 * build the symbol pool from captions instead of a mask and expect the same text.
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
// Order matters here: a character's place, counted from 1, is its table index. So '!' is 1, '&' is
// 6, '\' is 13, '/' is 26 and the blank is 33; the escaped quote and backslash count as one
// character each.
constexpr std::string_view AllSymbols = "!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_ ";

// Indexes are table indexes starting at 1; their order and repeats leave no trace in the mask.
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
    // This comparison fixes order and rules out repeats; the loop below only tests membership, in
    // both directions.
    EXPECT_EQ(codes, AllSymbols);
    std::string printable;
    // Codes 32 to 126 are the 95 printable ASCII characters; less the 62 alphanumeric ones, 33
    // symbols remain.
    for (char c = 32; c < 127; ++c) {
        printable += c;
    }
    for (const char c : printable) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        EXPECT_EQ(codes.find(c) != std::string::npos, !alphanumeric) << "character " << int(c);
    }
}

TEST(SymbolTable, CaptionIsTheSymbolExceptForTheAmpersandAndTheBlank)
{
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        const SymbolEntry& entry = SymbolTable[i];
        // The two captions that differ from their symbol are the ones BuildSymbolPoolFromCaptions
        // has to turn back into one character.
        const std::string expected = i == 6 ? "&&" : i == 33 ? "Space" : std::string(1, entry.Code);
        EXPECT_EQ(entry.Caption, expected) << "entry " << i;
    }
}

TEST(SymbolTable, SpokenNameIsADistinctNameFollowedByTheSymbol)
{
    std::set<std::string_view> names;
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        const SymbolEntry& entry = SymbolTable[i];
        EXPECT_TRUE(names.insert(entry.SpokenName).second)
            << "entry " << i << " repeats " << entry.SpokenName;
        if (entry.Code == ' ') {
            // The blank has no shape to say after its name.
            EXPECT_EQ(entry.SpokenName, "スペース");
            continue;
        }
        const std::string symbol = std::string(" ") + entry.Code;
        // Stops the test unless some text precedes the blank and the symbol, so the checks below
        // have a name to look at.
        ASSERT_GT(entry.SpokenName.size(), symbol.size()) << "entry " << i;
        EXPECT_TRUE(entry.SpokenName.ends_with(symbol)) << "entry " << i << ": " << entry.SpokenName;
        // The name before the symbol is Japanese: it starts with a multi-byte UTF-8 character.
        EXPECT_GE(static_cast<unsigned char>(entry.SpokenName.front()), 0xE0) << "entry " << i;
    }
    EXPECT_EQ(SymbolTable[1].SpokenName, "感嘆符 !");
    // The spoken name carries a single ampersand, unlike the doubled one in the caption.
    EXPECT_EQ(SymbolTable[6].SpokenName, "アンパサンド &");
}

struct PoolCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(GenerationSettings&)> change;
    // A view, so it must point at text that outlives the test run, such as a literal or BothCases;
    // combinedPool owns its text because several cases join it from temporaries.
    std::string_view letterPool;
    std::string_view symbolPool;
    std::string combinedPool;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class PoolsFromRecord : public testing::TestWithParam<PoolCase> {};

TEST_P(PoolsFromRecord, AreBuiltInTheirOrder)
{
    const PoolCase& c = GetParam();
    // Each case starts from the defaults, which have letters and digits on and symbols off.
    GenerationSettings settings;
    c.change(settings);
    const std::string letters = BuildLetterPool(settings.LetterCase);
    const std::string symbols = BuildSymbolPool(settings.SymbolMask);
    EXPECT_EQ(letters, c.letterPool);
    EXPECT_EQ(symbols, c.symbolPool);
    // The Use switches act only here: the two pools above depend on the case and the mask alone.
    // Kinds join as letters, digits, symbols.
    EXPECT_EQ(BuildCombinedPool(settings, letters, symbols), c.combinedPool);
}

const std::string BothCases = std::string(Capitals) + std::string(Smalls);

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolsFromRecord,
    testing::Values(PoolCase{"DefaultRecord", [](GenerationSettings&) {}, BothCases, AllSymbols,
                             BothCases + "0123456789"},
                    PoolCase{"AmpersandAndBlank",
                             [](GenerationSettings& s) {
                                 s.SymbolMask = Only({6, 33});
                             },
                             BothCases, "& ", BothCases + "0123456789"},
                    PoolCase{"TableOrderNotSwitchOrder",
                             [](GenerationSettings& s) {
                                 s.SymbolMask = Only({26, 27, 1});
                             },
                             BothCases, "!/*", BothCases + "0123456789"},
                    PoolCase{"SymbolsOnButNoneAllowed",
                             [](GenerationSettings& s) {
                                 s.UseSymbols = true;
                                 s.SymbolMask = SymbolSet::None();
                             },
                             BothCases, "", BothCases + "0123456789"},
                    PoolCase{"NoKindContributes",
                             [](GenerationSettings& s) {
                                 s.UseLetters = s.UseDigits = false;
                                 s.UseSymbols = true;
                                 s.SymbolMask = SymbolSet::None();
                             },
                             BothCases, "", ""},
                    PoolCase{"LettersOffKeepTheirPool",
                             [](GenerationSettings& s) {
                                 // The letter pool still follows LetterCase and gives the
                                 // capitals, while the combined pool holds digits only.
                                 s.UseLetters = false;
                                 s.LetterCase = CaseKind::Upper;
                             },
                             Capitals, AllSymbols, "0123456789"},
                    PoolCase{"SmallLettersAndSymbols",
                             [](GenerationSettings& s) {
                                 s.UseSymbols = true;
                                 s.UseDigits = false;
                                 s.LetterCase = CaseKind::Lower;
                             },
                             Smalls, AllSymbols, std::string(Smalls) + std::string(AllSymbols)},
                    PoolCase{"EverythingOn", [](GenerationSettings& s) { s.UseSymbols = true; }, BothCases,
                             AllSymbols, BothCases + "0123456789" + std::string(AllSymbols)}),
    [](const testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST(BuildLetterPool, ACaseOutsideTheEnumerationGivesBothCases)
{
    EXPECT_EQ(BuildLetterPool(static_cast<CaseKind>(7)), BothCases);
}

TEST(BuildSymbolPoolFromCaptions, GivesTheMaskPoolFromTheTableCaptions)
{
    const SymbolSet mask = Only({2, 6, 13, 33});
    std::vector<std::string_view> checked;
    // Captions are collected in ascending index because the caption pool keeps the order of its
    // input; another order would not match the mask pool.
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        if (mask[i]) {
            checked.push_back(SymbolTable[i].Caption);
        }
    }
    EXPECT_EQ(BuildSymbolPoolFromCaptions(checked), BuildSymbolPool(mask));
    EXPECT_EQ(BuildSymbolPoolFromCaptions(checked), "\"&\\ ");

    std::array<std::string_view, SymbolSet::Count> all{};
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        // The table counts from 1 and the array from 0, so the last caption lands at Count - 1.
        all[static_cast<std::size_t>(i - 1)] = SymbolTable[i].Caption;
    }
    EXPECT_EQ(BuildSymbolPoolFromCaptions(all), AllSymbols);
}

TEST(BuildSymbolPoolFromCaptions, ReplacesOnlyWholeCaptionsCaseSensitively)
{
    // Only the last two entries are replaced, by a blank and by one '&'. "&&&", "space" and "Space
    // " pass through unchanged and the empty caption adds nothing, so the two blanks in the result
    // are the tail of "Space " and the replaced "Space".
    const std::vector<std::string_view> captions{"&", "&&&", "space", "Space ", "", "Space", "&&"};
    EXPECT_EQ(BuildSymbolPoolFromCaptions(captions), "&&&&spaceSpace  &");
}

} // namespace
} // namespace pellox
