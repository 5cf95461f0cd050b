#pragma once
// One opened settings key: named text values in sections. The registry on Windows, a
// per-user INI file elsewhere. Failures are RegistryError with the user-facing message.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace pellox {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // Opens (creating when missing) the key; reports no failure.
    virtual void Open(const std::string& keyPath) = 0;
    // The value's text, or no value when the section or the value is missing.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) = 0;
    virtual void Write(const std::string& section, const std::string& name, const std::string& text) = 0;
    virtual void Close() = 0;
};

// The backend of this platform: the per-user registry, or the per-user file.
std::unique_ptr<SettingsBackend> MakePlatformBackend();

} // namespace pellox
