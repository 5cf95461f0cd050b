#include "StoredChoices.h"

#include <cmath>
#include <limits>

namespace pellox {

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

} // namespace pellox
