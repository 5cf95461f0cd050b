#pragma once
// The number texts of the numeric field: formatting and reading, pure and locale-free; they
// always use "," between digit groups and "." as the point, and know nothing of a field.

#include <optional>
#include <string>
#include <string_view>

namespace pellox {

// Every formatter first reduces the number to 18 significant digits, then rounds those
// digits with halves away from zero. NaN and infinities format as "NAN", "INF", "-INF".

// "0.##############" of the magnitude of x: 18 significant digits, at most 14 decimals.
std::string DigitText(long double x);
// "%*.*n" when thousands ("," groups, "." point), else "%*.*f"; blanks pad on the left.
// A precision below 0 or above 18 gives 2 decimals. A number below zero starts with "-",
// also when it rounds to zero («-0»); a negative zero does not.
std::string DisplayText(long double x, int width, int precision, bool thousands);
// "%-*.*f": as DisplayText without groups, blanks pad on the right.
std::string EntryText(long double x, int width, int precision);
// The number a UTF-8 text stands for, 0 for any text that is not a well-formed number.
// Full-width forms read as their ASCII forms, the yen signs as "\", and a half-width
// katakana as its byte of the code page, so that a katakana leadingChar (0xA1 to 0xDF) is
// found in front; a zero leadingChar counts as the blank.
long double ParseText(std::string_view text, char leadingChar);
// The conversion under ParseText: blanks around, an optional sign, digits with at most one
// "." and at least one digit or the point; nothing for anything else. Rounds to the nearest
// 80-bit value; too large a text gives an infinity, too small a zero.
std::optional<long double> ConvertNumber(std::string_view text);

// 10 to the power exponent, converted from the decimal text "1.0e<exponent>".
long double PowerOfTen(int exponent);

} // namespace pellox
