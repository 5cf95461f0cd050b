/*
 * Defines the constant tables that describe the stored values, and the lookup from an id to its
 * entry. Each row carries its value's default as data: a number for the Integer and Boolean
 * encodings, a text for the mask. The row order is the index that EntryOf relies on, while
 * LoadOrder lists the same ids in another order.
 */
#include "SettingsTable.h"

namespace pellox {
namespace {
constexpr std::string_view AllSymbols = "111111111111111111111111111111111";
// The default text needs one character per stored symbol, so changing StoredSymbolCount alone
// stops the build.
static_assert(AllSymbols.size() == StoredSymbolCount);
} // namespace

const std::array<SettingEntry, 12> SettingsTable = {{
    {SettingId::NumOption, "NumOption", SettingEncoding::Integer, 0, {}, &StoredChoices::NumOption},
    {SettingId::FixNumber, "FixNumber", SettingEncoding::Integer, 8, {}, &StoredChoices::FixNumber},
    {SettingId::StNumber, "StNumber", SettingEncoding::Integer, 1, {}, &StoredChoices::StNumber},
    {SettingId::EdNumber, "EdNumber", SettingEncoding::Integer, 1, {}, &StoredChoices::EdNumber},
    {SettingId::Alpha, "Alpha", SettingEncoding::Boolean, 1, {}, &StoredChoices::Alpha},
    {SettingId::Numeric, "Numeric", SettingEncoding::Boolean, 1, {}, &StoredChoices::Numeric},
    {SettingId::Mark, "Mark", SettingEncoding::Boolean, 0, {}, &StoredChoices::Mark},
    {SettingId::AlphaNeed, "AlphaNeed", SettingEncoding::Boolean, 0, {}, &StoredChoices::AlphaNeed},
    {SettingId::NumericNeed, "NumericNeed", SettingEncoding::Boolean, 0, {},
     &StoredChoices::NumericNeed},
    {SettingId::MarkNeed, "MarkNeed", SettingEncoding::Boolean, 0, {}, &StoredChoices::MarkNeed},
    {SettingId::AlphaCase, "AlphaCase", SettingEncoding::Integer, 2, {}, &StoredChoices::AlphaCase},
    {SettingId::MarkString, "MarkString", SettingEncoding::SymbolMask, 0, AllSymbols,
     &StoredChoices::MarkString},
}};

const std::array<SettingId, 12> LoadOrder = {
    SettingId::FixNumber, SettingId::StNumber,    SettingId::EdNumber,  SettingId::NumOption,
    SettingId::AlphaCase, SettingId::Alpha,       SettingId::Numeric,   SettingId::Mark,
    SettingId::AlphaNeed, SettingId::NumericNeed, SettingId::MarkNeed,  SettingId::MarkString,
};

// Indexes by the enumerator's value, so AlphaCase (10) must stay the eleventh row. The id must be
// a declared SettingId, because operator[] does not check the range.
const SettingEntry& EntryOf(SettingId id)
{
    return SettingsTable[static_cast<std::size_t>(id)];
}

} // namespace pellox
