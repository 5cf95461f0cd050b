#pragma once
// Typed reads and writes of one value of a section, all kept as text; no caching, every call
// goes to the backend. Missing and unconvertible values read as the caller's default.

#include "SettingsBackend.h"

#include <cstdint>
#include <string>

namespace pellox {

// The default when the value is missing or its text is not an integer (TextToInteger).
std::int32_t ReadInteger(SettingsBackend& backend, const std::string& section,
                         const std::string& name, std::int32_t defaultValue);
// ReadInteger with 1 or 0 as default, then "not 0": "2" and "-1" read as true.
bool ReadBool(SettingsBackend& backend, const std::string& section, const std::string& name,
              bool defaultValue);
// The default only when the value is missing; an empty text stays empty.
std::string ReadString(SettingsBackend& backend, const std::string& section,
                       const std::string& name, const std::string& defaultValue);

void WriteInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                  std::int32_t value);
// "1" or "0".
void WriteBool(SettingsBackend& backend, const std::string& section, const std::string& name,
               bool value);
void WriteString(SettingsBackend& backend, const std::string& section, const std::string& name,
                 const std::string& text);

} // namespace pellox
