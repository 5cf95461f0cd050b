#pragma once
// Text <-> 32-bit integer in the stored form; the reading side is deliberately lenient in the
// documented ways (leading blanks, "$"/"0x" hexadecimal) and strict about everything else.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellox {

// Leading blanks (code 32) are skipped. Then either an optional "+" or "-" and decimal digits
// within the 32-bit signed range, or, with no sign, "$", "x", "X", "0x" or "0X" and at most
// 32 bits of hexadecimal digits, taken as a signed 32-bit pattern ("$FFFFFFFF" is -1).
// Nothing may follow the digits. Anything else gives no value.
std::optional<std::int32_t> TextToInteger(std::string_view text);

// Decimal, "-" when negative, no blanks.
std::string IntegerToText(std::int32_t value);

} // namespace pellox
