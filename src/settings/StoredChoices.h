#pragma once
// The twelve stored values as a plain record, with their first-run defaults; no behaviour.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pellox {

// In the order in which they are written.
enum class SettingId {
    NumOption, FixNumber, StNumber, EdNumber, Alpha, Numeric, Mark,
    AlphaNeed, NumericNeed, MarkNeed, AlphaCase, MarkString
};

inline constexpr std::size_t StoredSymbolCount = 33;

struct StoredChoices {
    std::int32_t NumOption = 0; // 0 fixed, non-zero variable
    std::int32_t FixNumber = 8;
    std::int32_t StNumber = 1;
    std::int32_t EdNumber = 1;
    bool Alpha = true;
    bool Numeric = true;
    bool Mark = false;
    bool AlphaNeed = false;
    bool NumericNeed = false;
    bool MarkNeed = false;
    std::int32_t AlphaCase = 2; // 0 upper, 1 lower, 2 both, other: no selection
    // After a load always 33 characters, "1" for a checked symbol box and "0" otherwise;
    // a save writes the same normal form of whatever the record holds.
    std::string MarkString = std::string(StoredSymbolCount, '1');

    friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

// A length field's value as stored: truncated toward zero to 64 bits, then its low 32 bits
// (7.9 gives 7). Values beyond the 64-bit range saturate, NaN gives 0.
std::int32_t StoredLength(long double fieldValue);

} // namespace pellox
