#pragma once
// One step of a composition: reserves one position of the slot template for a required kind.

#include "generation/RandomSource.h"

#include <span>
#include <string>

namespace pellox {

// One marker per position of the password under construction.
using SlotTemplate = std::string;

inline constexpr char FreeSlot = ' ';
inline constexpr char LetterSlot = 'A';
inline constexpr char DigitSlot = 'N';
inline constexpr char SymbolSlot = 'M';

// Marks one position with marker: up to slots.size() draws among all positions until one hits a
// free position; when all of them hit reserved positions, one more draw picks among the free ones,
// and only when none is free does the last position drawn change hands. An empty template is left
// alone and costs no draw.
void ReserveSlot(std::span<char> slots, char marker, RandomSource& random);

} // namespace pellox
