#include "settings/StoredChoices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pellox {

std::optional<CaseKind> StoredCaseKind(std::int32_t alphaCase)
{
    for (const CaseKind letterCase : {CaseKind::Upper, CaseKind::Lower, CaseKind::Both}) {
        if (StoredCase(letterCase) == alphaCase) {
            return letterCase;
        }
    }
    return std::nullopt;
}

std::int32_t StoredLength(long double fieldValue)
{
    using Wide = std::int64_t;
    Wide whole = 0;
    if (std::isnan(fieldValue)) {
        whole = 0;
    } else if (fieldValue >= static_cast<long double>(std::numeric_limits<Wide>::max())) {
        whole = std::numeric_limits<Wide>::max();
    } else if (fieldValue <= static_cast<long double>(std::numeric_limits<Wide>::min())) {
        whole = std::numeric_limits<Wide>::min();
    } else {
        whole = static_cast<Wide>(std::trunc(fieldValue));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

StoredChoices ToStoredChoices(const GenerationSettings& settings)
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

GenerationSettings ToGenerationSettings(const StoredChoices& choices)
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

std::int32_t LengthAsLoaded(std::int32_t stored)
{
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(stored));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(magnitude, SpinnerLowest, SpinnerHighest));
}

GenerationSettings SettingsAsLoaded(const StoredChoices& choices)
{
    GenerationSettings settings = ToGenerationSettings(choices);
    for (std::int32_t* length : {&settings.FixedLength, &settings.RangeStart, &settings.RangeEnd}) {
        *length = LengthAsLoaded(*length);
    }
    return settings;
}

} // namespace pellox
