/*
 * Holds the parts of the uniform draw that need not be inline: the empty-bound error and the byte
 * table.
 */
#include "generation/UniformDraw.h"

#include <stdexcept>

namespace pellox::detail {

void RefuseEmptyBound() { throw std::invalid_argument("a random draw needs a bound of at least 1"); }

} // namespace pellox::detail

namespace pellox {

PoolByteTable MakePoolByteTable(std::string_view pool)
{
    const auto bound = static_cast<std::uint32_t>(pool.size());
    PoolByteTable table{};
    for (std::uint32_t byte = 0; byte < table.Character.size(); ++byte) {
        const detail::ByteAttempt attempt = detail::AttemptByte(bound, static_cast<std::uint8_t>(byte));
        // Thrown-away bytes get a valid character too: with 95 characters, byte 3 gives 285, so
        // answer 1, but its remainder 29 is below 66.
        table.Character[byte] = pool[attempt.Answer];
        table.Kept[byte] = static_cast<std::uint8_t>(attempt.Kept);
    }
    return table;
}

} // namespace pellox
