#include "generation/ComposePassword.h"

#include "generation/Pools.h"
#include "generation/ReserveSlot.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace pellox {

namespace {

// A caller other than the window may pass any length.
std::int32_t ClampLength(std::int32_t length) { return std::clamp(length, std::int32_t{0}, MaxLength); }

// The pool a position's marker names.
std::string_view PoolFor(char marker, std::string_view letterPool, std::string_view symbolPool,
                         std::string_view combinedPool)
{
    switch (marker) {
    case LetterSlot:
        return letterPool;
    case DigitSlot:
        return DigitPool;
    case SymbolSlot:
        return symbolPool;
    default:
        return combinedPool;
    }
}

} // namespace

Composer::Composer(const GenerationSettings& settings, std::string_view letterPool,
                   std::string_view symbolPool)
    : variableLength_(settings.LengthMode == LengthKind::Variable), letterPool_(letterPool),
      symbolPool_(symbolPool), combinedPool_(BuildCombinedPool(settings, letterPool, symbolPool)),
      lengths_(CompositionLengths(settings)), reservations_(RequiredKinds(settings, letterPool, symbolPool))
{}

// Inline, as it runs for every password (see SystemRandomSource::TableFor).
inline std::uint32_t Composer::ChooseLength(RandomSource& random) const
{
    if (!variableLength_) {
        return lengths_.Low;
    }
    return lengths_.Low + random.Draw(lengths_.High - lengths_.Low + 1);
}

// The template becomes the password: each position is read once, first position first, and
// replaced by a character drawn from the pool its marker names. Consecutive positions with the
// same marker (most of a password is free positions) are filled as one run.
void Composer::FillSlots(std::span<char> slots, RandomSource& random) const
{
    std::size_t start = 0;
    while (start < slots.size()) {
        const char marker = slots[start];
        std::size_t end = start + 1;
        while (end < slots.size() && slots[end] == marker) {
            ++end;
        }
        random.FillFromPool(slots.subspan(start, end - start),
                            PoolFor(marker, letterPool_, symbolPool_, combinedPool_));
        start = end;
    }
}

bool Composer::ComposeInto(std::string& password, RandomSource& random) const
{
    password.resize(LongestLength());
    const Written written = ComposeAt(password, random);
    password.resize(written.Length);
    return written.Composed;
}

Composer::Written Composer::ComposeAt(std::span<char> space, RandomSource& random) const
{
    random.Reseed();
    const std::uint32_t length = ChooseLength(random);
    if (combinedPool_.empty()) {
        return {false, 0};
    }
    const std::span<char> password = space.first(length);
    if (reservations_.Count == 0) {
        // Every position is free: the password is one run over the combined pool.
        random.FillFromPool(password, combinedPool_);
        return {true, length};
    }
    // The password's place holds its slot template first.
    std::fill(password.begin(), password.end(), FreeSlot);
    for (const Reservation& reservation : reservations_) {
        ReserveSlot(password, reservation.Marker, random);
    }
    FillSlots(password, random);
    return {true, length};
}

LengthRange CompositionLengths(const GenerationSettings& settings)
{
    if (settings.LengthMode != LengthKind::Variable) {
        const auto length = static_cast<std::uint32_t>(ClampLength(settings.FixedLength));
        return {length, length};
    }
    const std::int32_t start = ClampLength(settings.RangeStart);
    const std::int32_t end = ClampLength(settings.RangeEnd);
    return {static_cast<std::uint32_t>(std::min(start, end)),
            static_cast<std::uint32_t>(std::max(start, end))};
}

Reservations RequiredKinds(const GenerationSettings& settings, std::string_view letterPool,
                           std::string_view symbolPool)
{
    Reservations kinds;
    const auto add = [&](char marker) {
        kinds.Items[kinds.Count++] = {marker, PoolFor(marker, letterPool, symbolPool, {})};
    };
    // Letter, then digit, then symbol; a need whose kind is off or has nothing to draw is not in force.
    if (settings.NeedLetter && settings.UseLetters && !letterPool.empty()) {
        add(LetterSlot);
    }
    if (settings.NeedDigit && settings.UseDigits) {
        add(DigitSlot);
    }
    if (settings.NeedSymbol && settings.UseSymbols && !symbolPool.empty()) {
        add(SymbolSlot);
    }
    return kinds;
}

ComposeResult ComposePassword(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool, RandomSource& random)
{
    std::string password;
    if (!Composer(settings, letterPool, symbolPool).ComposeInto(password, random)) {
        return NoCharacters;
    }
    return password;
}

} // namespace pellox
