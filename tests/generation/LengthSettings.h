#pragma once
// Test records that differ from the defaults only in their lengths.

#include "generation/GenerationSettings.h"

#include <cstdint>

namespace pellox::test {

inline GenerationSettings Fixed(std::int32_t length)
{
    GenerationSettings settings;
    settings.FixedLength = length;
    return settings;
}

inline GenerationSettings Variable(std::int32_t start, std::int32_t end)
{
    GenerationSettings settings;
    settings.LengthMode = LengthKind::Variable;
    settings.RangeStart = start;
    settings.RangeEnd = end;
    return settings;
}

} // namespace pellox::test
