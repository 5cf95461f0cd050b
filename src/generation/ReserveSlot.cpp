#include "generation/ReserveSlot.h"

#include <algorithm>
#include <cstdint>

namespace pellox {

namespace {

// The (index + 1)-th free position, counting from the first position; index is below the
// number of free positions.
std::size_t NthFreePosition(std::span<const char> slots, std::size_t index)
{
    std::size_t position = 0;
    for (;; ++position) {
        if (slots[position] == FreeSlot) {
            if (index == 0) {
                return position;
            }
            --index;
        }
    }
}

} // namespace

void ReserveSlot(std::span<char> slots, char marker, RandomSource& random)
{
    const auto length = static_cast<std::uint32_t>(slots.size());
    if (length == 0) {
        return;
    }
    std::uint32_t position = 0;
    for (std::uint32_t count = 0; count < length; ++count) {
        position = random.Draw(length);
        if (slots[position] == FreeSlot) {
            slots[position] = marker;
            return;
        }
    }
    // Every draw hit a reserved position. Taking that one over would lose a kind the user asked
    // for, so while a free position is left, one more draw picks the reservation's place among them.
    const auto freeCount = static_cast<std::uint32_t>(std::count(slots.begin(), slots.end(), FreeSlot));
    if (freeCount == 0) {
        slots[position] = marker;
    } else {
        slots[NthFreePosition(slots, random.Draw(freeCount))] = marker;
    }
}

} // namespace pellox
