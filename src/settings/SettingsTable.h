#pragma once
// The one description of the twelve stored values (name, encoding, default, record member,
// written and read order) from which load and save are driven; data only.

#include "StoredChoices.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace pellox {

enum class SettingEncoding {
    Integer,    // decimal text of a 32-bit signed integer
    Boolean,    // "1" or "0"
    SymbolMask, // 33 characters "1" or "0"
};

using SettingField = std::variant<std::int32_t StoredChoices::*, bool StoredChoices::*,
                                  std::string StoredChoices::*>;

struct SettingEntry {
    SettingId Id;
    std::string_view Name;
    SettingEncoding Encoding;
    std::int32_t DefaultNumber; // Integer, and Boolean as 1 or 0
    std::string_view DefaultText; // SymbolMask
    SettingField Field;
};

// In written order: entry i has the SettingId of value i.
extern const std::array<SettingEntry, 12> SettingsTable;

// The order of the reads, which is not the order of the writes: the lengths first, so that
// the window can set its spinners before the mode, the case and the checks.
extern const std::array<SettingId, 12> LoadOrder;

const SettingEntry& EntryOf(SettingId id);

} // namespace pellox
