/*
 * Converts the symbol mask to and from a string of ones and zeros, shifting between 1-based flags
 * and 0-based characters.
 */
#include "generation/SymbolMaskText.h"

#include <cstddef>

namespace pellox {

std::string SymbolMaskToText(const SymbolSet& mask)
{
    std::string text;
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        text += mask[index] ? '1' : '0';
    }
    return text;
}

SymbolSet SymbolMaskFromText(std::string_view text)
{
    SymbolSet mask = SymbolSet::None();
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        const auto position = static_cast<std::size_t>(index - 1);
        // The length test comes first, so a short text is never read past its end.
        mask[index] = position < text.size() && text[position] == '1';
    }
    return mask;
}

} // namespace pellox
