#pragma once
// The twelve stored values as a record, and their load and save over a settings backend;
// knows nothing of the window.

#include "generation/GenerationSettings.h"
#include "settings/SettingsBackend.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pellox {

inline constexpr const char* DefaultKeyPath = "\\Software\\Harvane";
inline constexpr const char* DefaultSection = "Pellox";

// In the order in which they are written.
enum class SettingId {
    NumOption,
    FixNumber,
    StNumber,
    EdNumber,
    Alpha,
    Numeric,
    Mark,
    AlphaNeed,
    NumericNeed,
    MarkNeed,
    AlphaCase,
    MarkString
};

inline constexpr std::size_t StoredSymbolCount = SymbolSet::Count;

// How the window's choices become the record's values: the numbers of the length mode and
// the letter case, the symbol mask, the lengths.
constexpr std::int32_t StoredMode(LengthKind mode) { return mode == LengthKind::Fixed ? 0 : 1; }
constexpr std::int32_t StoredCase(CaseKind letterCase)
{
    switch (letterCase) {
    case CaseKind::Upper:
        return 0;
    case CaseKind::Lower:
        return 1;
    case CaseKind::Both:
        break;
    }
    return 2;
}
// "1" for an allowed symbol and "0" otherwise, in symbol-table order.
std::string StoredMask(const SymbolSet& symbols);
// A length field's value as stored: truncated toward zero to 64 bits, then its low 32 bits
// (7.9 gives 7). Values beyond the 64-bit range saturate, NaN gives 0.
std::int32_t StoredLength(long double fieldValue);

// The first-run choices are those of a fresh generation record, so that a value read as its
// default gives the window the state it is laid out in.
inline constexpr GenerationSettings FirstRunSettings{};

// The record also holds the defaults that a missing or unreadable value takes at load.
struct StoredChoices {
    std::int32_t NumOption = StoredMode(FirstRunSettings.LengthMode); // 0 fixed, non-zero variable
    std::int32_t FixNumber = FirstRunSettings.FixedLength;
    std::int32_t StNumber = FirstRunSettings.RangeStart;
    std::int32_t EdNumber = FirstRunSettings.RangeEnd;
    bool Alpha = FirstRunSettings.UseLetters;
    bool Numeric = FirstRunSettings.UseDigits;
    bool Mark = FirstRunSettings.UseSymbols;
    bool AlphaNeed = FirstRunSettings.NeedLetter;
    bool NumericNeed = FirstRunSettings.NeedDigit;
    bool MarkNeed = FirstRunSettings.NeedSymbol;
    // 0 upper, 1 lower, 2 both, other: no selection
    std::int32_t AlphaCase = StoredCase(FirstRunSettings.LetterCase);
    // After a load always 33 characters, "1" for a checked symbol box and "0" otherwise;
    // a save writes the same normal form of whatever the record holds.
    std::string MarkString = StoredMask(FirstRunSettings.SymbolMask);

    friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

// Called right after each value is read, with the record holding it (and those read before).
using LoadSink = std::function<void(SettingId id, const StoredChoices& choices)>;

// Reads the values in load order, handing each to the sink at once. A SettingsError stops the
// load at that value (the earlier ones have reached the sink), closes the key and propagates.
StoredChoices LoadChoices(SettingsBackend& backend, const LoadSink& sink,
                          const std::string& keyPath = DefaultKeyPath,
                          const std::string& section = DefaultSection);

// Writes all twelve values in table order; a SettingsError stops the save at that value.
void SaveChoices(SettingsBackend& backend, const StoredChoices& choices,
                 const std::string& keyPath = DefaultKeyPath, const std::string& section = DefaultSection);

} // namespace pellox
