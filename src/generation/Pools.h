#pragma once
// The fixed symbol table and the character pools built from a record; pure, no randomness.

#include "generation/GenerationSettings.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace pellox {

struct SymbolEntry {
    char Code;
    std::string_view Caption; // the check box caption: the symbol, "&&" or "Space"
    // What a screen reader says for the box, UTF-8: the symbol's Japanese name and the symbol,
    // since a bare symbol is read as noise or not at all; the blank is named alone.
    std::string_view SpokenName;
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

std::string BuildLetterPool(CaseKind letterCase);
std::string BuildSymbolPool(const SymbolSet& mask);
// The symbol pool from the captions of the checked symbol boxes, in table order, for the window:
// "&&" stands for "&" and "Space" for a blank; any other caption is taken as it is.
std::string BuildSymbolPoolFromCaptions(std::span<const std::string_view> checkedCaptions);
// The parts of the combined pool in their order: the letters when on, the digits when on, the
// symbols when on; a part that does not contribute is empty.
std::array<std::string_view, 3> CombinedPoolParts(const GenerationSettings& settings,
                                                  std::string_view letterPool, std::string_view symbolPool);
std::string BuildCombinedPool(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool);

} // namespace pellox
