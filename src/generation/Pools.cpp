/*
 * Turns a settings record into the character strings that passwords are drawn from. Each kind's
 * full pool is built first and then stripped of the record's excluded characters, and the combined
 * pool is joined from the stripped ones. Nothing is kept between calls.
 */
#include "generation/Pools.h"

#include "generation/Exclusions.h"

#include <utility>

namespace pellox {

// Order matters: moving an entry changes which symbol a given mask flag allows.
constexpr SymbolTableType SymbolTable{{{
    {'!', "!"}, {'"', "\""}, {'#', "#"}, {'$', "$"}, {'%', "%"},     {'&', "&&"},  {'\'', "'"},
    {'(', "("}, {')', ")"},  {'=', "="}, {'^', "^"}, {'~', "~"},     {'\\', "\\"}, {'|', "|"},
    {'@', "@"}, {'`', "`"},  {'[', "["}, {']', "]"}, {'{', "{"},     {'}', "}"},   {';', ";"},
    {':', ":"}, {'<', "<"},  {'>', ">"}, {'?', "?"}, {'/', "/"},     {'*', "*"},   {'-', "-"},
    {'+', "+"}, {'.', "."},  {',', ","}, {'_', "_"}, {' ', "Space"},
}}};

namespace {

std::string LetterPool(CaseKind letterCase)
{
    constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view smalls = "abcdefghijklmnopqrstuvwxyz";
    switch (letterCase) {
    case CaseKind::Upper:
        return std::string(capitals);
    case CaseKind::Lower:
        return std::string(smalls);
    case CaseKind::Both:
        break;
    }
    // Both, and any value outside the enumeration that a careless caller casts in.
    return std::string(capitals).append(smalls);
}

std::string SymbolPool(const SymbolSet& mask)
{
    std::string pool;
    // Starts at 1 because flag 0 is unused and the table subtracts one from its index.
    for (int i = 1; i <= SymbolSet::Count; ++i) {
        if (mask[i]) {
            pool += SymbolTable[i].Code;
        }
    }
    return pool;
}

std::string Without(std::string pool, const GenerationSettings& settings)
{
    std::erase_if(pool, [&](char character) { return Excluded(settings, character); });
    return pool;
}

} // namespace

CharacterPools BuildPools(const GenerationSettings& settings)
{
    CharacterPools pools{Without(LetterPool(settings.LetterCase), settings),
                         Without(std::string(DigitPool), settings),
                         Without(SymbolPool(settings.SymbolMask), settings),
                         {}};
    // The pairs point into pools, so Combined takes the strings after exclusion. By default, with
    // nothing excluded, it holds 52 letters, then 10 digits; with every kind off it stays empty.
    for (const auto& [on, pool] :
         {std::pair{settings.UseLetters, &pools.Letters}, std::pair{settings.UseDigits, &pools.Digits},
          std::pair{settings.UseSymbols, &pools.Symbols}}) {
        if (on) {
            pools.Combined += *pool;
        }
    }
    return pools;
}

} // namespace pellox
