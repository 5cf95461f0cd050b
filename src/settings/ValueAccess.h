#pragma once
// The rules of the stored texts: integers, Booleans and the symbol mask read from and written
// to one value of a section. No caching, every call goes to the backend; missing and
// unconvertible values read as the caller's default.

#include "settings/SettingsBackend.h"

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

// A stored symbol mask in its normal form: character i is "1" exactly when character i of the
// text is "1"; a shorter text is filled with "0", characters past the last symbol are dropped.
std::string NormalSymbolMask(const std::string& text);

// The default when the value is missing or its text is not an integer (TextToInteger).
std::int32_t ReadInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                         std::int32_t defaultValue);
// ReadInteger with 1 or 0 as default, then "not 0": "2" and "-1" read as true.
bool ReadBool(SettingsBackend& backend, const std::string& section, const std::string& name,
              bool defaultValue);
// The default only when the value is missing; an empty text stays empty.
std::string ReadString(SettingsBackend& backend, const std::string& section, const std::string& name,
                       const std::string& defaultValue);

void WriteInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                  std::int32_t value);
// "1" or "0".
void WriteBool(SettingsBackend& backend, const std::string& section, const std::string& name, bool value);
void WriteString(SettingsBackend& backend, const std::string& section, const std::string& name,
                 const std::string& text);

} // namespace pellox
