#include "generation/UniformDraw.h"

#include <stdexcept>

namespace pellox::detail {

void RefuseEmptyBound() { throw std::invalid_argument("a random draw needs a bound of at least 1"); }

} // namespace pellox::detail
