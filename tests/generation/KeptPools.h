#pragma once
// Test records whose letter and symbol pools are a few characters chosen by the test.

#include "generation/GenerationSettings.h"
#include "generation/Pools.h"

#include <string>
#include <string_view>

namespace pellox::test {

// settings over the small letters and the symbols given, each in table order: the other small
// letters and symbols are excluded, and every symbol is allowed.
inline GenerationSettings Keeping(GenerationSettings settings, std::string_view letters,
                                  std::string_view symbols)
{
    settings.LetterCase = CaseKind::Lower;
    settings.SymbolMask = SymbolSet();
    std::string excluded = "abcdefghijklmnopqrstuvwxyz";
    for (const SymbolEntry& entry : SymbolTable) {
        excluded += entry.Code;
    }
    std::erase_if(excluded, [&](char c) {
        return letters.find(c) != std::string_view::npos || symbols.find(c) != std::string_view::npos;
    });
    settings.Excluded = CharacterSet(excluded);
    return settings;
}

} // namespace pellox::test
