#pragma once
// The number texts of the numeric field: formatting and reading, pure and locale-free.

#include <optional>
#include <string>
#include <string_view>

namespace pellox {

// "0.##############" of the magnitude of x: 18 significant digits, at most 14 decimals.
std::string DigitText(long double x);
// "%*.*n" when thousands ("," groups, "." point), else "%*.*f"; blanks pad on the left.
std::string DisplayText(long double x, int width, int precision, bool thousands);
// "%-*.*f": no groups, blanks pad on the right.
std::string EntryText(long double x, int width, int precision);
// The number a UTF-8 text stands for, 0 for any text that is not a well-formed number.
long double ParseText(std::string_view text, char leadingChar);
// The locale-free text-to-number conversion under ParseText: blanks around, an optional sign,
// digits with at most one "." and at least one digit or the point; nothing for anything else.
std::optional<long double> ConvertNumber(std::string_view text);

// 10 to the power exponent, converted from the decimal text "1.0e<exponent>".
long double PowerOfTen(int exponent);

} // namespace pellox
