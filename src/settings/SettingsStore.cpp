/*
 * Loads and saves the stored choices through a backend, driven by a table that pairs each value's
 * encoding with a pointer to its record member. Both directions run their accesses inside
 * WithOpenKey, between Open and Close. LoadOrder or WriteOrder supplies the ids; each id picks its
 * table entry, whose encoding selects the reader or writer to call.
 */
#include "settings/SettingsStore.h"

#include "settings/ValueAccess.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace pellox {
namespace {

using SettingField =
    std::variant<std::int32_t StoredChoices::*, bool StoredChoices::*, std::string StoredChoices::*>;

// Encoding tells which alternative Field holds. Both come from the same line of
// PELLOX_STORED_CHOICES, so the std::get calls below cannot meet the wrong member type.
struct SettingEntry {
    SettingEncoding Encoding;
    SettingField Field;
};

// In written order: entry i has the SettingId of value i.
constexpr auto SettingsTable = std::to_array<SettingEntry>({
#define PELLOX_SETTING_ENTRY(name, encoding, loadPosition, member)                                           \
    {SettingEncoding::encoding, &StoredChoices::name},
    PELLOX_STORED_CHOICES(PELLOX_SETTING_ENTRY)
#undef PELLOX_SETTING_ENTRY
});

// The id itself is the index: AlphaCase, the eleventh value written, is 10 and picks
// SettingsTable[10].
const SettingEntry& EntryOf(SettingId id) { return SettingsTable[static_cast<std::size_t>(id)]; }

void ReadSetting(SettingsBackend& backend, const std::string& section, SettingId id, StoredChoices& choices)
{
    // Defaults come from a fresh record, whatever the record being filled holds.
    static const StoredChoices defaults;
    const SettingEntry& entry = EntryOf(id);
    const std::string name(StoredName(id));
    switch (entry.Encoding) {
    case SettingEncoding::Integer: {
        const auto field = std::get<std::int32_t StoredChoices::*>(entry.Field);
        choices.*field = ReadInteger(backend, section, name, defaults.*field);
        break;
    }
    case SettingEncoding::Boolean: {
        const auto field = std::get<bool StoredChoices::*>(entry.Field);
        choices.*field = ReadBool(backend, section, name, defaults.*field);
        break;
    }
    case SettingEncoding::SymbolMask: {
        const auto field = std::get<std::string StoredChoices::*>(entry.Field);
        // The default passes through the same normalisation as stored text: "101" becomes those
        // three characters and thirty zeros.
        choices.*field = NormalSymbolMask(ReadString(backend, section, name, defaults.*field));
        break;
    }
    }
}

void WriteSetting(SettingsBackend& backend, const std::string& section, SettingId id,
                  const StoredChoices& choices)
{
    const SettingEntry& entry = EntryOf(id);
    const std::string name(StoredName(id));
    switch (entry.Encoding) {
    case SettingEncoding::Integer:
        WriteInteger(backend, section, name, choices.*std::get<std::int32_t StoredChoices::*>(entry.Field));
        break;
    case SettingEncoding::Boolean:
        WriteBool(backend, section, name, choices.*std::get<bool StoredChoices::*>(entry.Field));
        break;
    case SettingEncoding::SymbolMask:
        WriteString(backend, section, name,
                    NormalSymbolMask(choices.*std::get<std::string StoredChoices::*>(entry.Field)));
        break;
    }
}

// Runs the accesses between Open and Close. After a failure the key is still released, and
// the first failure is the one reported.
template <typename Accesses>
void WithOpenKey(SettingsBackend& backend, const std::string& keyPath, Accesses accesses)
{
    // Outside the try: when Open throws, Close is not called.
    backend.Open(keyPath);
    try {
        accesses();
    } catch (...) {
        try {
            backend.Close();
        } catch (const SettingsError&) {
        }
        throw;
    }
    // A failure here reaches the caller: the file backend commits its collected writes in Close,
    // so a save can fail after every Write has succeeded.
    backend.Close();
}

} // namespace

StoredChoices LoadChoices(SettingsBackend& backend, const LoadSink& sink, const std::string& keyPath,
                          const std::string& section)
{
    StoredChoices choices;
    WithOpenKey(backend, keyPath, [&] {
        for (SettingId id : LoadOrder) {
            ReadSetting(backend, section, id, choices);
            // An empty sink is allowed; calling an empty std::function would throw. Members not
            // yet read still hold their defaults here.
            if (sink) {
                sink(id, choices);
            }
        }
    });
    return choices;
}

void SaveChoices(SettingsBackend& backend, const StoredChoices& choices, const std::string& keyPath,
                 const std::string& section)
{
    WithOpenKey(backend, keyPath, [&] {
        for (SettingId id : WriteOrder) {
            WriteSetting(backend, section, id, choices);
        }
    });
}

} // namespace pellox
