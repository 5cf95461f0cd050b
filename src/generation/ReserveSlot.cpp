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
    // Every draw hit a reserved position. Marking the last one drawn would hand it to this kind
    // and lose the kind that held it: with a letter and a digit required in two positions, a
    // quarter of the passwords would lose the letter's position and hold a letter only if the
    // free one happened to draw one. While a free position is left, one more draw places the
    // reservation among the free ones instead, so that every kind the user asked for appears
    // whenever the password has a position for each. That place is as uniform over the free
    // positions as a first draw that hits one. Only with no free position (fewer positions than
    // required kinds) does the last position drawn change hands: then some kind is lost anyway.
    const auto freeCount = static_cast<std::uint32_t>(std::count(slots.begin(), slots.end(), FreeSlot));
    if (freeCount == 0) {
        slots[position] = marker;
    } else {
        slots[NthFreePosition(slots, random.Draw(freeCount))] = marker;
    }
}

} // namespace pellox
