/*
 * Implements the conversions of stored numbers that need more than a plain copy: finding a letter
 * case, narrowing a field's value to 32 bits, and fitting loaded lengths to the spinner range.
 */
#include "settings/StoredChoices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pellox {

// Inverts StoredCase by trying each kind, so the numbers stay defined in that one function. A new
// kind must join this list to be found.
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
    // NaN and out-of-range values are handled before the cast, because converting them to an
    // integer is undefined.
    if (std::isnan(fieldValue)) {
        whole = 0;
    } else if (fieldValue >= static_cast<long double>(std::numeric_limits<Wide>::max())) {
        whole = std::numeric_limits<Wide>::max();
    } else if (fieldValue <= static_cast<long double>(std::numeric_limits<Wide>::min())) {
        whole = std::numeric_limits<Wide>::min();
    } else {
        whole = static_cast<Wide>(std::trunc(fieldValue));
    }
    // Going through unsigned types keeps the low 32 bits: 4294967301 (2^32 + 5) gives 5, and the
    // saturated maximum gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

std::int32_t LengthAsLoaded(std::int32_t stored)
{
    // Widened first because the magnitude of -2147483648 does not fit in 32 bits; here it becomes
    // 2147483648 and is clamped to 100.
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
