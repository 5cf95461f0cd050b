#pragma once
// What a screen reader says for each symbol box, UTF-8: the symbol's Japanese name and the
// symbol, since a bare symbol is read as noise or not at all; the blank is named alone.

#include <string_view>

namespace pellox {

// The name of SymbolTable entry index, 1 to 33.
std::string_view SpokenSymbolName(int index);

} // namespace pellox
