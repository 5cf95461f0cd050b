#pragma once
// The fixed symbol table and the character pools built from a record; pure, no randomness.

#include "generation/GenerationSettings.h"

#include <array>
#include <string>
#include <string_view>

namespace pellox {

struct SymbolEntry {
    char Code;
    std::string_view Caption; // the check box caption: the symbol, "&&" or "Space"
};

// The 33 symbols, indexed 1 to 33; entry i is check box chkMark<i> and mask flag i.
class SymbolTableType {
public:
    static constexpr int Count = SymbolSet::Count;
    constexpr explicit SymbolTableType(std::array<SymbolEntry, Count> entries) : entries_(entries) {}
    constexpr const SymbolEntry& operator[](int index) const
    {
        return entries_[static_cast<std::size_t>(index - 1)];
    }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    std::array<SymbolEntry, Count> entries_;
};

extern const SymbolTableType SymbolTable;

inline constexpr std::string_view DigitPool = "0123456789";

// Every pool one record draws from, each without the record's excluded characters.
struct CharacterPools {
    std::string Letters; // of LetterCase, whether letters are on or not
    std::string Digits;
    std::string Symbols; // of SymbolMask in table order, whether symbols are on or not
    // The pool of the positions no required kind reserves: the letters when on, the digits when
    // on, the symbols when on, in this order.
    std::string Combined;
};

// The one place that turns a record into its pools.
CharacterPools BuildPools(const GenerationSettings& settings);

} // namespace pellox
