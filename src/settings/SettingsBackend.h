#pragma once
// One opened settings key: named text values in sections. The registry on Windows, a
// per-user INI file elsewhere. Failures are SettingsError with the user-facing message.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace pellox {

// A failed read or write of the stored choices, on either backend. The message is the one shown
// to the user in the error box, without the final full stop. The file store adds a second line
// with the file's path and the system's reason.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The messages, with the value or section name filled in.

// A value that is neither REG_SZ nor REG_EXPAND_SZ and has data.
inline std::string DataTypeMessage(const std::string& valueName)
{
    return "'" + valueName + "' のデータ型が不正です";
}
// A value that was reported but could not be delivered.
inline std::string ReadFailedMessage(const std::string& valueName)
{
    return "'" + valueName + "' の取得に失敗しました";
}
// The section could not be created (or, for the file, the file could not be written).
inline std::string CreateKeyFailedMessage(const std::string& section)
{
    return "キー " + section + " の作成に失敗しました";
}
// A value could not be set.
inline std::string SetValueFailedMessage(const std::string& valueName)
{
    return "'" + valueName + "' の設定に失敗しました";
}

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // Opens (creating when missing) the key; reports no failure. A key that can be neither
    // opened nor created reads as empty, and writes to it fail with the section's message.
    virtual void Open(const std::string& keyPath) = 0;
    // The value's text, or no value when the key, the section or the value is missing.
    // A value that is not text throws SettingsError (DataTypeMessage, ReadFailedMessage).
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) = 0;
    // Creates the section when missing and sets the value as text; SettingsError on failure
    // (CreateKeyFailedMessage, SetValueFailedMessage).
    virtual void Write(const std::string& section, const std::string& name, const std::string& text) = 0;
    // Releases the key. A backend that collects its writes commits them here and may throw
    // SettingsError; the key is released either way.
    virtual void Close() = 0;
};

// The backend of this platform: the per-user registry, or the per-user file.
std::unique_ptr<SettingsBackend> MakePlatformBackend();

// The same, for a reader that must not take choices it cannot read for no choices at all and
// go on with the defaults (pellox-cli --stored): a settings file that is there and cannot be
// read fails the load, with its path and the reason as the message. The registry's is the
// window's.
std::unique_ptr<SettingsBackend> MakeReadingBackend();

} // namespace pellox
