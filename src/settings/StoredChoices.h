#pragma once
// The twelve stored values: their ids, their record, and the one mapping between them and the
// generation record: the window saves its choices and loads them back through it, and
// pellox-cli --stored reads the window's choices through it.

#include "generation/GenerationSettings.h"
#include "generation/SymbolMaskText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pellox {

// The stored values, in the order in which they are written.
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

// The first-run choices are those of a fresh generation record, so that a value read as its
// default gives the window the state it is laid out in.
inline constexpr GenerationSettings FirstRunSettings{};

// The numbers that the length mode and the letter case are stored as.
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
// The case that a stored number names: 0 upper, 1 lower, 2 both; any other number names none.
std::optional<CaseKind> StoredCaseKind(std::int32_t alphaCase);
// A length field's value as stored: truncated toward zero to 64 bits, then its low 32 bits
// (7.9 gives 7). Values beyond the 64-bit range saturate, NaN gives 0.
std::int32_t StoredLength(long double fieldValue);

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
    std::string MarkString = SymbolMaskToText(FirstRunSettings.SymbolMask);

    friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

// The one mapping between a record and the stored values, a line for each choice.
// A record's choices as they are stored.
inline StoredChoices ToStoredChoices(const GenerationSettings& settings)
{
    StoredChoices choices;
    choices.NumOption = StoredMode(settings.LengthMode);
    choices.FixNumber = settings.FixedLength;
    choices.StNumber = settings.RangeStart;
    choices.EdNumber = settings.RangeEnd;
    choices.Alpha = settings.UseLetters;
    choices.Numeric = settings.UseDigits;
    choices.Mark = settings.UseSymbols;
    choices.AlphaNeed = settings.NeedLetter;
    choices.NumericNeed = settings.NeedDigit;
    choices.MarkNeed = settings.NeedSymbol;
    choices.AlphaCase = StoredCase(settings.LetterCase);
    choices.MarkString = SymbolMaskToText(settings.SymbolMask);
    return choices;
}

// Stored values as a record's choices: a non-zero NumOption is Variable, the mask is read by
// SymbolMaskFromText, and an AlphaCase that names no case gives the first-run case, which the
// window then keeps selected.
inline GenerationSettings ToGenerationSettings(const StoredChoices& choices)
{
    GenerationSettings settings;
    settings.LengthMode = choices.NumOption != 0 ? LengthKind::Variable : LengthKind::Fixed;
    settings.FixedLength = choices.FixNumber;
    settings.RangeStart = choices.StNumber;
    settings.RangeEnd = choices.EdNumber;
    settings.UseLetters = choices.Alpha;
    settings.UseDigits = choices.Numeric;
    settings.UseSymbols = choices.Mark;
    settings.NeedLetter = choices.AlphaNeed;
    settings.NeedDigit = choices.NumericNeed;
    settings.NeedSymbol = choices.MarkNeed;
    settings.LetterCase = StoredCaseKind(choices.AlphaCase).value_or(FirstRunSettings.LetterCase);
    settings.SymbolMask = SymbolMaskFromText(choices.MarkString);
    return settings;
}

// The window's length spinners keep their position within these.
inline constexpr std::int32_t SpinnerLowest = 1;
inline constexpr std::int32_t SpinnerHighest = 100;
// A stored length as the window comes up with it: its field drops a minus, since a length is
// never negative, and its spinner writes a length outside its range back as the nearer end.
// So «-5» comes up as 5, «0» as 1 and «500» as 100.
std::int32_t LengthAsLoaded(std::int32_t stored);
// The record that the window composes with right after loading these values: that of
// ToGenerationSettings, with each length as LengthAsLoaded gives it.
GenerationSettings SettingsAsLoaded(const StoredChoices& choices);

} // namespace pellox
