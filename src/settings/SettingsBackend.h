#pragma once
// One opened settings key: named text values in sections. The registry on Windows, a
// per-user INI file elsewhere. Failures are RegistryError with the user-facing message.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace pellox {

// The message is the one shown to the user, without the final full stop.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // Opens (creating when missing) the key; reports no failure. A key that can be neither
    // opened nor created reads as empty, and writes to it fail with the section's message.
    virtual void Open(const std::string& keyPath) = 0;
    // The value's text, or no value when the key, the section or the value is missing.
    // A value that is not text throws RegistryError (DataTypeMessage, ReadFailedMessage).
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) = 0;
    // Creates the section when missing and sets the value as text; RegistryError on failure
    // (CreateKeyFailedMessage, SetValueFailedMessage).
    virtual void Write(const std::string& section, const std::string& name, const std::string& text) = 0;
    // Releases the key. A backend that collects its writes commits them here and may throw
    // RegistryError; the key is released either way.
    virtual void Close() = 0;
};

// The backend of this platform: the per-user registry, or the per-user file.
std::unique_ptr<SettingsBackend> MakePlatformBackend();

} // namespace pellox
