#pragma once
// Turns one record and the two kept pools into a password; reads no control and keeps nothing.

#include "GenerationSettings.h"
#include "RandomSource.h"

#include <array>
#include <cstddef>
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
// The same composition written over password, for callers that make many: the string's room is
// kept from one call to the next, so a run of passwords allocates once. False: NoCharacters, and
// password is left empty.
bool ComposePasswordInto(std::string& password, const GenerationSettings& settings, std::string_view letterPool,
                         std::string_view symbolPool, RandomSource& random);

// The lengths a composition of settings can have, from Low to High, each equally likely; in Fixed
// mode Low and High are the one length.
struct LengthRange {
    std::uint32_t Low;
    std::uint32_t High;
};
LengthRange CompositionLengths(const GenerationSettings& settings);

// One reservation of a composition: the marker of a required kind in force and its kind's pool.
struct Reservation {
    char Marker;
    std::string_view Pool;
};
// The reservations a composition makes, in the order it makes them: letter, digit, symbol, each
// only while in force.
struct Reservations {
    std::array<Reservation, 3> Items{};
    std::size_t Count = 0;

    const Reservation* begin() const { return Items.data(); }
    const Reservation* end() const { return Items.data() + Count; }
};
Reservations RequiredKinds(const GenerationSettings& settings, std::string_view letterPool,
                           std::string_view symbolPool);

} // namespace pellox
