#pragma once
// The twelve stored values as a plain record, with their first-run defaults.

#include <cstdint>
#include <string>

namespace pellox {

// In the order in which they are written.
enum class SettingId {
    NumOption, FixNumber, StNumber, EdNumber, Alpha, Numeric, Mark,
    AlphaNeed, NumericNeed, MarkNeed, AlphaCase, MarkString
};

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
    std::string MarkString = std::string(33, '1');

    friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

} // namespace pellox
