#pragma once
// Turns one record and the two kept pools into a password; reads no control and keeps nothing.

#include "GenerationSettings.h"
#include "RandomSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellox {

// No value: NoCharacters, no kind of character was available.
using ComposeResult = std::optional<std::string>;
inline constexpr std::nullopt_t NoCharacters = std::nullopt;

ComposeResult ComposePassword(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool, RandomSource& random);

// The same composition for callers that make many passwords from one record: what depends on
// the record and the pools alone (the combined pool, the required kinds in force) is worked out
// once, and each password is written over the last, so that a run of them allocates once.
class Composer {
public:
    // Keeps views of the pools: they must outlive the composer.
    Composer(const GenerationSettings& settings, std::string_view letterPool, std::string_view symbolPool);

    // One composition written over password. False: NoCharacters, and password is left empty.
    bool ComposeInto(std::string& password, RandomSource& random) const;

private:
    std::uint32_t ChooseLength(RandomSource& random) const;
    void FillSlots(std::string& slots, RandomSource& random) const;

    GenerationSettings settings_;
    std::string_view letterPool_;
    std::string_view symbolPool_;
    std::string combinedPool_;
    std::string requiredMarkers_; // the reservations to make, in their order
};

} // namespace pellox
