#include "ComposePassword.h"

#include "Pools.h"
#include "ReserveSlot.h"

#include <algorithm>
#include <cstdint>

namespace pellox {

namespace {

// The length fields hold at most three digits; a caller other than the window may pass anything.
constexpr std::int32_t MaxLength = 999;

std::int32_t ClampLength(std::int32_t length)
{
    return std::clamp(length, std::int32_t{0}, MaxLength);
}

std::uint32_t ChooseLength(const GenerationSettings& settings, RandomSource& random)
{
    if (settings.LengthMode != LengthKind::Variable) {
        return static_cast<std::uint32_t>(ClampLength(settings.FixedLength));
    }
    const std::int32_t start = ClampLength(settings.RangeStart);
    const std::int32_t end = ClampLength(settings.RangeEnd);
    const std::int32_t low = std::min(start, end);
    const std::int32_t high = std::max(start, end);
    return static_cast<std::uint32_t>(low) + random.Draw(static_cast<std::uint32_t>(high - low + 1));
}

char DrawFrom(std::string_view pool, RandomSource& random)
{
    return pool[random.Draw(static_cast<std::uint32_t>(pool.size()))];
}

} // namespace

ComposeResult ComposePassword(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool, RandomSource& random)
{
    random.Reseed();
    const std::uint32_t length = ChooseLength(settings, random);
    const std::string combinedPool = BuildCombinedPool(settings, letterPool, symbolPool);
    if (combinedPool.empty()) {
        return NoCharacters;
    }

    SlotTemplate slots(length, FreeSlot);
    if (settings.NeedLetter && settings.UseLetters && !letterPool.empty()) {
        ReserveSlot(slots, LetterSlot, random);
    }
    if (settings.NeedDigit && settings.UseDigits) {
        ReserveSlot(slots, DigitSlot, random);
    }
    if (settings.NeedSymbol && settings.UseSymbols && !symbolPool.empty()) {
        ReserveSlot(slots, SymbolSlot, random);
    }

    // The template becomes the password: each position is read once, first position first, and
    // replaced by a character drawn from the pool its marker names.
    for (char& position : slots) {
        switch (position) {
        case LetterSlot:
            position = DrawFrom(letterPool, random);
            break;
        case DigitSlot:
            position = DrawFrom(DigitPool, random);
            break;
        case SymbolSlot:
            position = DrawFrom(symbolPool, random);
            break;
        default:
            position = DrawFrom(combinedPool, random);
            break;
        }
    }
    return slots;
}

} // namespace pellox
