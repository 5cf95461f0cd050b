// The settings key in the per-user registry, HKEY_CURRENT_USER. Only the key is held open;
// every access opens its section afresh and closes it again.

#include "settings/SettingsBackend.h"

#include <windows.h>

#include <vector>

namespace pellox {
namespace {

class KeyHandle {
public:
    KeyHandle() = default;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    ~KeyHandle() { Reset(); }

    HKEY* Receive()
    {
        Reset();
        return &key_;
    }
    HKEY Get() const { return key_; }
    void Reset()
    {
        if (key_ != nullptr) {
            RegCloseKey(key_);
            key_ = nullptr;
        }
    }

private:
    HKEY key_ = nullptr;
};

bool CreateKey(HKEY parent, const std::string& path, KeyHandle& key)
{
    return RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                           key.Receive(), nullptr) == ERROR_SUCCESS;
}

class RegistryBackend final : public SettingsBackend {
public:
    void Open(const std::string& keyPath) override
    {
        // A leading backslash means "from the root"; the registry API wants the path without it.
        const std::string path = keyPath.starts_with('\\') ? keyPath.substr(1) : keyPath;
        if (!CreateKey(HKEY_CURRENT_USER, path, key_)) {
            key_.Reset();
        }
    }

    std::optional<std::string> Read(const std::string& section, const std::string& name) override
    {
        KeyHandle sectionKey;
        if (key_.Get() == nullptr || RegOpenKeyExA(key_.Get(), section.c_str(), 0, KEY_ALL_ACCESS,
                                                   sectionKey.Receive()) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(sectionKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        if (size == 0) {
            return std::string();
        }
        std::vector<char> data(size);
        if (RegQueryValueExA(sectionKey.Get(), name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
            throw SettingsError(ReadFailedMessage(name));
        }
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            throw SettingsError(DataTypeMessage(name));
        }
        // Up to the first zero byte; text stored without one ends with its data.
        std::string text(data.data(), size);
        return text.substr(0, text.find('\0'));
    }

    void Write(const std::string& section, const std::string& name, const std::string& text) override
    {
        KeyHandle sectionKey;
        if (key_.Get() == nullptr || !CreateKey(key_.Get(), section, sectionKey)) {
            throw SettingsError(CreateKeyFailedMessage(section));
        }
        // The zero byte belongs to the data.
        if (RegSetValueExA(sectionKey.Get(), name.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() + 1)) != ERROR_SUCCESS) {
            throw SettingsError(SetValueFailedMessage(name));
        }
    }

    void Close() override { key_.Reset(); }

private:
    KeyHandle key_;
};

} // namespace

std::unique_ptr<SettingsBackend> MakePlatformBackend() { return std::make_unique<RegistryBackend>(); }

std::unique_ptr<SettingsBackend> MakeReadingBackend() { return MakePlatformBackend(); }

} // namespace pellox
