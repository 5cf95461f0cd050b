#pragma once
// What a record takes out of every pool, each exclusion on its own, so that a refusal can name
// the exclusions that emptied a kind.

#include "generation/GenerationSettings.h"

#include <array>
#include <string_view>
#include <vector>

namespace pellox {

// The characters that are easily misread for one another: zero and the letter O in both cases,
// and one, the small L, the capital I and the vertical bar, which many fonts and hands draw alike.
inline constexpr std::string_view LookAlikes = "0Oo1lI|";

// Every exclusion a record holds, in the order a refusal names them.
enum class Exclusion { Characters, LookAlikes };
inline constexpr std::array<Exclusion, 2> Exclusions = {Exclusion::Characters, Exclusion::LookAlikes};

// Whether one exclusion of the record takes the character out; false while it is off.
bool ExcludedBy(const GenerationSettings& settings, Exclusion exclusion, char character);
// Whether any exclusion of the record takes the character out.
bool Excluded(const GenerationSettings& settings, char character);

// Kinds that the exclusions left without a character, and the exclusions that took some of
// theirs. The kinds are named by their slot markers (LetterSlot, DigitSlot, SymbolSlot).
struct EmptiedKinds {
    std::vector<char> Kinds;
    std::vector<Exclusion> By;
    // One required kind emptied; false: the kinds are every kind on, and no character is left.
    bool Required = false;
};
// Each required kind that had a character before the exclusions and has none after, in letter,
// digit, symbol order; when there is none such, every kind on, if the exclusions left none of them
// a character. Empty when the exclusions leave every required kind and some kind a character.
std::vector<EmptiedKinds> KindsEmptiedByExclusions(const GenerationSettings& settings);

} // namespace pellox
