#include "ValueAccess.h"

#include "IntegerText.h"

namespace pellox {

std::int32_t ReadInteger(SettingsBackend& backend, const std::string& section,
                         const std::string& name, std::int32_t defaultValue)
{
    const auto text = backend.Read(section, name);
    if (!text) {
        return defaultValue;
    }
    return TextToInteger(*text).value_or(defaultValue);
}

bool ReadBool(SettingsBackend& backend, const std::string& section, const std::string& name,
              bool defaultValue)
{
    return ReadInteger(backend, section, name, defaultValue ? 1 : 0) != 0;
}

std::string ReadString(SettingsBackend& backend, const std::string& section,
                       const std::string& name, const std::string& defaultValue)
{
    return backend.Read(section, name).value_or(defaultValue);
}

void WriteInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                  std::int32_t value)
{
    backend.Write(section, name, IntegerToText(value));
}

void WriteBool(SettingsBackend& backend, const std::string& section, const std::string& name,
               bool value)
{
    backend.Write(section, name, value ? "1" : "0");
}

void WriteString(SettingsBackend& backend, const std::string& section, const std::string& name,
                 const std::string& text)
{
    backend.Write(section, name, text);
}

} // namespace pellox
