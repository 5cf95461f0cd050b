#pragma once
// The field's texts are UTF-8, while its number rules and its leading character are single
// bytes of the Japanese code page: this maps between the two.

#include <string>
#include <string_view>

namespace pellox {

// The half-width form of a text in single bytes: full-width ASCII forms become ASCII, the
// yen signs become "\" (the yen sign of the Japanese code page), and the half-width katakana
// U+FF61 to U+FF9F become their bytes 0xA1 to 0xDF. False when any other non-ASCII character
// or malformed UTF-8 is met: such a text is not a number.
bool ToHalfWidth(std::string_view text, std::string& out);

// The UTF-8 text of one byte of the code page that stands for a character by itself: ASCII
// as it is, 0xA1 to 0xDF as the half-width katakana U+FF61 to U+FF9F. Empty for any other
// byte, which is the first half of a double-byte character or no character at all.
std::string CodePageCharText(char byte);

} // namespace pellox
