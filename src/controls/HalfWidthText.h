#pragma once
// The field's texts are UTF-8, while its number rules read the single bytes of the Japanese
// code page: full-width forms read as their half-width (ASCII) forms.

#include <string>
#include <string_view>

namespace pellox {

// The half-width form of a text: full-width ASCII forms become ASCII, the yen signs become
// "\" (the yen sign of the Japanese code page). False when any other non-ASCII character
// or malformed UTF-8 is met: such a text is not a number.
bool ToHalfWidth(std::string_view text, std::string& out);

} // namespace pellox
