/*
 * Loads and saves a StoredChoices record through a settings backend, one named value at a time. A
 * constexpr table ties each SettingId to its name, text encoding and record member, and both
 * directions are driven by it: a save walks the table itself, a load walks LoadOrder and looks
 * each entry up by id. The encoding selects the ValueAccess function and the member type.
 * WithOpenKey brackets either loop, so the key is also closed when an access or the load's sink
 * throws.
 */
#include "settings/SettingsStore.h"

#include "settings/ValueAccess.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace pellox {
namespace {

enum class SettingEncoding {
    Integer,    // decimal text of a 32-bit signed integer
    Boolean,    // "1" or "0"
    SymbolMask, // 33 characters "1" or "0"
};

using SettingField =
    std::variant<std::int32_t StoredChoices::*, bool StoredChoices::*, std::string StoredChoices::*>;

// A value's default when read is its member in a fresh record.
struct SettingEntry {
    SettingId Id;
    std::string_view Name;
    SettingEncoding Encoding;
    // The alternative held here must match Encoding: the int32 member for Integer, the bool member
    // for Boolean, the string member for SymbolMask. On a mismatch std::get throws
    // std::bad_variant_access.
    SettingField Field;
};

// In written order: entry i has the SettingId of value i.
constexpr auto SettingsTable = std::to_array<SettingEntry>({
    {SettingId::NumOption, "NumOption", SettingEncoding::Integer, &StoredChoices::NumOption},
    {SettingId::FixNumber, "FixNumber", SettingEncoding::Integer, &StoredChoices::FixNumber},
    {SettingId::StNumber, "StNumber", SettingEncoding::Integer, &StoredChoices::StNumber},
    {SettingId::EdNumber, "EdNumber", SettingEncoding::Integer, &StoredChoices::EdNumber},
    {SettingId::Alpha, "Alpha", SettingEncoding::Boolean, &StoredChoices::Alpha},
    {SettingId::Numeric, "Numeric", SettingEncoding::Boolean, &StoredChoices::Numeric},
    {SettingId::Mark, "Mark", SettingEncoding::Boolean, &StoredChoices::Mark},
    {SettingId::AlphaNeed, "AlphaNeed", SettingEncoding::Boolean, &StoredChoices::AlphaNeed},
    {SettingId::NumericNeed, "NumericNeed", SettingEncoding::Boolean, &StoredChoices::NumericNeed},
    {SettingId::MarkNeed, "MarkNeed", SettingEncoding::Boolean, &StoredChoices::MarkNeed},
    {SettingId::AlphaCase, "AlphaCase", SettingEncoding::Integer, &StoredChoices::AlphaCase},
    {SettingId::MarkString, "MarkString", SettingEncoding::SymbolMask, &StoredChoices::MarkString},
});

// Entry i must carry id i for the cast in EntryOf to land on the right entry, so swapping two rows
// stops the build.
constexpr bool InWrittenOrder()
{
    for (std::size_t i = 0; i < SettingsTable.size(); ++i) {
        if (SettingsTable[i].Id != static_cast<SettingId>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InWrittenOrder(), "EntryOf looks an entry up by its SettingId");

// The order of the reads, which is not the order of the writes: the lengths first, so that
// the window can set its spinners before the mode, the case and the checks.
constexpr auto LoadOrder = std::to_array<SettingId>(
    {SettingId::FixNumber, SettingId::StNumber, SettingId::EdNumber, SettingId::NumOption,
     SettingId::AlphaCase, SettingId::Alpha, SettingId::Numeric, SettingId::Mark, SettingId::AlphaNeed,
     SettingId::NumericNeed, SettingId::MarkNeed, SettingId::MarkString});

// A count of 1 for each table id, together with equal sizes, makes LoadOrder a permutation of the
// table's ids. An id left out counts 0, one listed twice counts 2.
constexpr bool LoadsEveryValueOnce()
{
    for (const SettingEntry& entry : SettingsTable) {
        if (std::count(LoadOrder.begin(), LoadOrder.end(), entry.Id) != 1) {
            return false;
        }
    }
    return LoadOrder.size() == SettingsTable.size();
}
static_assert(LoadsEveryValueOnce(), "a load reads each value once");

const SettingEntry& EntryOf(SettingId id) { return SettingsTable[static_cast<std::size_t>(id)]; }

void ReadSetting(SettingsBackend& backend, const std::string& section, const SettingEntry& entry,
                 StoredChoices& choices)
{
    // Defaults come from this untouched record rather than from choices, so a missing value resets
    // the member whatever it held before.
    static const StoredChoices defaults;
    const std::string name(entry.Name);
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
        // Normalised after the default is applied: a missing value gives the first-run mask, while
        // a stored empty text gives 33 zeros.
        choices.*field = NormalSymbolMask(ReadString(backend, section, name, defaults.*field));
        break;
    }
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
                    NormalSymbolMask(choices.*std::get<std::string StoredChoices::*>(entry.Field)));
        break;
    }
}

// Runs the accesses between Open and Close. After a failure the key is still released, and
// the first failure is the one reported.
template <typename Accesses>
void WithOpenKey(SettingsBackend& backend, const std::string& keyPath, Accesses accesses)
{
    // Open stands outside the try block, so Close is not called when it throws.
    backend.Open(keyPath);
    try {
        accesses();
    } catch (...) {
        // A SettingsError from this Close is dropped so that the bare throw below rethrows the
        // failure of the accesses.
        try {
            backend.Close();
        } catch (const SettingsError&) {
        }
        throw;
    }
    // After successful accesses nothing is swallowed: a failure to close reaches the caller, so a
    // save has succeeded only once Close has returned.
    backend.Close();
}

} // namespace

StoredChoices LoadChoices(SettingsBackend& backend, const LoadSink& sink, const std::string& keyPath,
                          const std::string& section)
{
    // Members not read yet hold their defaults when the sink is called: at the first call, for
    // FixNumber, NumOption is still the default.
    StoredChoices choices;
    WithOpenKey(backend, keyPath, [&] {
        for (SettingId id : LoadOrder) {
            ReadSetting(backend, section, EntryOf(id), choices);
            // An empty sink is allowed; calling an empty std::function would throw
            // std::bad_function_call.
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
    // Nothing is rolled back here: if the write of Alpha fails, the four integers before it have
    // already gone to the backend.
    WithOpenKey(backend, keyPath, [&] {
        for (const SettingEntry& entry : SettingsTable) {
            WriteSetting(backend, section, entry, choices);
        }
    });
}

} // namespace pellox
