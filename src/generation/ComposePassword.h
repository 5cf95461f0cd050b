#pragma once
// Turns one record into a password; reads no control and keeps nothing.

#include "generation/GenerationSettings.h"
#include "generation/Pools.h"
#include "generation/RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pellox {

// No value: NoCharacters, no kind of character was available.
using ComposeResult = std::optional<std::string>;
inline constexpr std::nullopt_t NoCharacters = std::nullopt;

ComposeResult ComposePassword(const GenerationSettings& settings, RandomSource& random);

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
// only while in force: required, on, and with a character to draw.
struct Reservations {
    std::array<Reservation, 3> Items{};
    std::size_t Count = 0;

    const Reservation* begin() const { return Items.data(); }
    const Reservation* end() const { return Items.data() + Count; }
};
// Each reservation views its kind's pool in pools.
Reservations RequiredKinds(const GenerationSettings& settings, const CharacterPools& pools);

// The same composition for callers that make many passwords from one record: what depends on
// the record alone (the pools, the required kinds in force) is worked out once, and each password is written
// over the last or in its place among the ones before it, so that a run of them allocates once and is copied
// nowhere.
class Composer {
public:
    explicit Composer(const GenerationSettings& settings);
    // Its reservations view its own pools, which a copy would leave behind.
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;

    // One composition written over password. False: NoCharacters, and password is left empty.
    bool ComposeInto(std::string& password, RandomSource& random) const;
    // What ComposeAt wrote: Length characters, or nothing when Composed is false (NoCharacters).
    // Two plain words, which come back in registers, where an optional goes through memory.
    struct Written {
        bool Composed;
        std::size_t Length;
    };
    // One composition written at the start of space, which has room for LongestLength() characters.
    Written ComposeAt(std::span<char> space, RandomSource& random) const;
    // False: every composition gives NoCharacters.
    bool CanCompose() const { return !pools_.Combined.empty(); }
    // The length of the longest password this composer writes.
    std::size_t LongestLength() const { return lengths_.High; }

private:
    std::uint32_t ChooseLength(RandomSource& random) const;
    void FillSlots(std::span<char> slots, RandomSource& random) const;

    bool variableLength_;
    CharacterPools pools_;
    LengthRange lengths_;
    Reservations reservations_; // the reservations to make, in their order, over pools_
};

} // namespace pellox
