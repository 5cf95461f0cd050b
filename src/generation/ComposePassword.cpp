#include "ComposePassword.h"

#include "Pools.h"
#include "ReserveSlot.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace pellox {

namespace {

// A caller other than the window may pass any length.
std::int32_t ClampLength(std::int32_t length)
{
    return std::clamp(length, std::int32_t{0}, MaxLength);
}

} // namespace

Composer::Composer(const GenerationSettings& settings, std::string_view letterPool, std::string_view symbolPool)
    : settings_(settings),
      letterPool_(letterPool),
      symbolPool_(symbolPool),
      combinedPool_(BuildCombinedPool(settings, letterPool, symbolPool))
{
    // Letter, then digit, then symbol; a need whose kind is off or has nothing to draw is not in force.
    if (settings.NeedLetter && settings.UseLetters && !letterPool.empty()) {
        requiredMarkers_ += LetterSlot;
    }
    if (settings.NeedDigit && settings.UseDigits) {
        requiredMarkers_ += DigitSlot;
    }
    if (settings.NeedSymbol && settings.UseSymbols && !symbolPool.empty()) {
        requiredMarkers_ += SymbolSlot;
    }
}

std::uint32_t Composer::ChooseLength(RandomSource& random) const
{
    if (settings_.LengthMode != LengthKind::Variable) {
        return static_cast<std::uint32_t>(ClampLength(settings_.FixedLength));
    }
    const std::int32_t start = ClampLength(settings_.RangeStart);
    const std::int32_t end = ClampLength(settings_.RangeEnd);
    const std::int32_t low = std::min(start, end);
    const std::int32_t high = std::max(start, end);
    return static_cast<std::uint32_t>(low) + random.Draw(static_cast<std::uint32_t>(high - low + 1));
}

// The template becomes the password: each position is read once, first position first, and
// replaced by a character drawn from the pool its marker names. Consecutive positions with the
// same marker (most of a password is free positions) are filled as one run.
void Composer::FillSlots(std::string& slots, RandomSource& random) const
{
    const std::span<char> positions(slots);
    std::size_t start = 0;
    while (start < positions.size()) {
        const char marker = positions[start];
        std::size_t end = start + 1;
        while (end < positions.size() && positions[end] == marker) {
            ++end;
        }
        const std::string_view pool = marker == LetterSlot   ? letterPool_
                                      : marker == DigitSlot  ? DigitPool
                                      : marker == SymbolSlot ? symbolPool_
                                                             : std::string_view(combinedPool_);
        random.FillFromPool(positions.subspan(start, end - start), pool);
        start = end;
    }
}

bool Composer::ComposeInto(std::string& password, RandomSource& random) const
{
    random.Reseed();
    const std::uint32_t length = ChooseLength(random);
    if (combinedPool_.empty()) {
        password.clear();
        return false;
    }
    if (requiredMarkers_.empty()) {
        // Every position is free: the password is one run over the combined pool.
        password.resize(length);
        random.FillFromPool(password, combinedPool_);
        return true;
    }
    SlotTemplate& slots = password;
    slots.assign(length, FreeSlot);
    for (const char marker : requiredMarkers_) {
        ReserveSlot(slots, marker, random);
    }
    FillSlots(slots, random);
    return true;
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
