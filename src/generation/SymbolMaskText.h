#pragma once
// The symbol mask as text, one character per symbol in symbol-table order: the form in which the
// settings store keeps it and pellox-cli takes it.

#include "generation/GenerationSettings.h"

#include <string>
#include <string_view>

namespace pellox {

// Exactly SymbolSet::Count characters: "1" for an allowed symbol, "0" for another.
std::string SymbolMaskToText(const SymbolSet& mask);

// Symbol i is allowed exactly when character i of the text is "1": any other character, and a
// position past the end of a shorter text, leave it out; characters past the last symbol are
// ignored. So every text gives a mask, and SymbolMaskToText gives it back in its normal form.
SymbolSet SymbolMaskFromText(std::string_view text);

} // namespace pellox
