#include "generation/ComposePassword.h"

#include "generation/ReserveSlot.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>

namespace pellox {

namespace {

// A caller other than the window may pass any length.
std::int32_t ClampLength(std::int32_t length) { return std::clamp(length, std::int32_t{0}, MaxLength); }

// The pool a position's marker names.
std::string_view PoolFor(char marker, const CharacterPools& pools)
{
    switch (marker) {
    case LetterSlot:
        return pools.Letters;
    case DigitSlot:
        return pools.Digits;
    case SymbolSlot:
        return pools.Symbols;
    default:
        return pools.Combined;
    }
}

} // namespace

Composer::Composer(const GenerationSettings& settings)
    : variableLength_(settings.LengthMode == LengthKind::Variable), pools_(BuildPools(settings)),
      lengths_(CompositionLengths(settings)), reservations_(RequiredKinds(settings, pools_))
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
        random.FillFromPool(slots.subspan(start, end - start), PoolFor(marker, pools_));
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
    if (pools_.Combined.empty()) {
        return {false, 0};
    }
    const std::span<char> password = space.first(length);
    if (reservations_.Count == 0) {
        // Every position is free: the password is one run over the combined pool.
        random.FillFromPool(password, pools_.Combined);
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

Reservations RequiredKinds(const GenerationSettings& settings, const CharacterPools& pools)
{
    Reservations kinds;
    // Letter, then digit, then symbol; a need whose kind is off or has nothing to draw is not in force.
    for (const auto& [marker, needed, on] :
         {std::tuple{LetterSlot, settings.NeedLetter, settings.UseLetters},
          std::tuple{DigitSlot, settings.NeedDigit, settings.UseDigits},
          std::tuple{SymbolSlot, settings.NeedSymbol, settings.UseSymbols}}) {
        const std::string_view pool = PoolFor(marker, pools);
        if (needed && on && !pool.empty()) {
            kinds.Items[kinds.Count++] = {marker, pool};
        }
    }
    return kinds;
}

ComposeResult ComposePassword(const GenerationSettings& settings, RandomSource& random)
{
    std::string password;
    if (!Composer(settings).ComposeInto(password, random)) {
        return NoCharacters;
    }
    return password;
}

} // namespace pellox
