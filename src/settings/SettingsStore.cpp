#include "SettingsStore.h"

#include "SettingsTable.h"
#include "ValueAccess.h"

namespace pellox {
namespace {

// Character i is "1" exactly when character i of the text is "1"; a shorter text is filled
// with "0", characters past the last symbol are dropped.
std::string SymbolMaskText(const std::string& text)
{
    std::string mask(StoredSymbolCount, '0');
    for (std::size_t i = 0; i < mask.size() && i < text.size(); ++i) {
        if (text[i] == '1') {
            mask[i] = '1';
        }
    }
    return mask;
}

void ReadSetting(SettingsBackend& backend, const std::string& section, const SettingEntry& entry,
                 StoredChoices& choices)
{
    const std::string name(entry.Name);
    switch (entry.Encoding) {
    case SettingEncoding::Integer:
        choices.*std::get<std::int32_t StoredChoices::*>(entry.Field) =
            ReadInteger(backend, section, name, entry.DefaultNumber);
        break;
    case SettingEncoding::Boolean:
        choices.*std::get<bool StoredChoices::*>(entry.Field) =
            ReadBool(backend, section, name, entry.DefaultNumber != 0);
        break;
    case SettingEncoding::SymbolMask:
        choices.*std::get<std::string StoredChoices::*>(entry.Field) =
            SymbolMaskText(ReadString(backend, section, name, std::string(entry.DefaultText)));
        break;
    }
}

void WriteSetting(SettingsBackend& backend, const std::string& section, const SettingEntry& entry,
                  const StoredChoices& choices)
{
    const std::string name(entry.Name);
    switch (entry.Encoding) {
    case SettingEncoding::Integer:
        WriteInteger(backend, section, name, choices.*std::get<std::int32_t StoredChoices::*>(entry.Field));
        break;
    case SettingEncoding::Boolean:
        WriteBool(backend, section, name, choices.*std::get<bool StoredChoices::*>(entry.Field));
        break;
    case SettingEncoding::SymbolMask:
        WriteString(backend, section, name,
                    SymbolMaskText(choices.*std::get<std::string StoredChoices::*>(entry.Field)));
        break;
    }
}

// Runs the accesses between Open and Close. After a failure the key is still released, and
// the first failure is the one reported.
template <typename Accesses>
void WithOpenKey(SettingsBackend& backend, const std::string& keyPath, Accesses accesses)
{
    backend.Open(keyPath);
    try {
        accesses();
    } catch (...) {
        try {
            backend.Close();
        } catch (const RegistryError&) {
        }
        throw;
    }
    backend.Close();
}

} // namespace

StoredChoices LoadChoices(SettingsBackend& backend, const LoadSink& sink,
                          const std::string& keyPath, const std::string& section)
{
    StoredChoices choices;
    WithOpenKey(backend, keyPath, [&] {
        for (SettingId id : LoadOrder) {
            ReadSetting(backend, section, EntryOf(id), choices);
            if (sink) {
                sink(id, choices);
            }
        }
    });
    return choices;
}

void SaveChoices(SettingsBackend& backend, const StoredChoices& choices,
                 const std::string& keyPath, const std::string& section)
{
    WithOpenKey(backend, keyPath, [&] {
        for (const SettingEntry& entry : SettingsTable) {
            WriteSetting(backend, section, entry, choices);
        }
    });
}

} // namespace pellox
