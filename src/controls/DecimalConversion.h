#pragma once
// The exact conversion of a decimal number to the nearest 80-bit value, the same on every
// platform and in every locale. The C library's long double conversion cannot serve: it
// depends on the locale, and MinGW's from_chars for long double rounds through double.

#include <string>

namespace pellox {

// The 80-bit value nearest to digits * 10^exponent (ties to even), from a string of decimal
// digits with no leading zero. Too large a number gives an infinity, too small a zero.
long double DecimalToBinary(std::string digits, long exponent);

} // namespace pellox
