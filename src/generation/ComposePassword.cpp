#include "ComposePassword.h"

#include "Pools.h"
#include "ReserveSlot.h"
#include "SystemRandomSource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <typeinfo>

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
    const LengthRange lengths = CompositionLengths(settings);
    if (settings.LengthMode != LengthKind::Variable) {
        return lengths.Low;
    }
    return lengths.Low + random.Draw(lengths.High - lengths.Low + 1);
}

// The combined pool of one composition. The pools the window builds fit the room on the stack,
// so a composition makes no heap allocation for it; longer pools from other callers go to the heap.
class CombinedPool {
public:
    CombinedPool(const GenerationSettings& settings, std::string_view letterPool, std::string_view symbolPool)
    {
        const auto parts = CombinedPoolParts(settings, letterPool, symbolPool);
        const std::size_t size = parts[0].size() + parts[1].size() + parts[2].size();
        char* out = room_.data();
        if (size > room_.size()) {
            large_.resize(size);
            out = large_.data();
        }
        text_ = {out, size};
        for (const std::string_view part : parts) {
            out = std::copy(part.begin(), part.end(), out);
        }
    }
    CombinedPool(const CombinedPool&) = delete;
    CombinedPool& operator=(const CombinedPool&) = delete;

    std::string_view Text() const { return text_; }

private:
    std::array<char, 128> room_;
    std::string large_;
    std::string_view text_;
};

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

// One draw per position, first position first.
void FillRun(std::span<char> run, std::string_view pool, RandomSource& random)
{
    for (char& position : run) {
        position = pool[random.Draw(static_cast<std::uint32_t>(pool.size()))];
    }
}

// The same draws in one pass over the source's buffered bytes.
void FillRun(std::span<char> run, std::string_view pool, SystemRandomSource& random)
{
    random.FillFromPool(run, pool);
}

// The template becomes the password: each position is read once, first position first, and
// replaced by a character drawn from the pool its marker names. Consecutive positions with the
// same marker (most of a password is free positions) are filled as one run.
template <class Source>
void FillSlots(SlotTemplate& slots, std::string_view letterPool, std::string_view symbolPool,
               std::string_view combinedPool, Source& random)
{
    const std::span<char> positions(slots);
    std::size_t start = 0;
    while (start < positions.size()) {
        const char marker = positions[start];
        std::size_t end = start + 1;
        while (end < positions.size() && positions[end] == marker) {
            ++end;
        }
        FillRun(positions.subspan(start, end - start), PoolFor(marker, letterPool, symbolPool, combinedPool), random);
        start = end;
    }
}

} // namespace

bool ComposePasswordInto(std::string& password, const GenerationSettings& settings, std::string_view letterPool,
                         std::string_view symbolPool, RandomSource& random)
{
    random.Reseed();
    const std::uint32_t length = ChooseLength(settings, random);
    const CombinedPool combined(settings, letterPool, symbolPool);
    const std::string_view combinedPool = combined.Text();
    if (combinedPool.empty()) {
        password.clear();
        return false;
    }

    SlotTemplate& slots = password;
    slots.assign(length, FreeSlot);
    for (const Reservation& reservation : RequiredKinds(settings, letterPool, symbolPool)) {
        ReserveSlot(slots, reservation.Marker, random);
    }

    // The fill makes one draw per position, nearly all the work of a composition. The system's
    // source is a final class, so filling through its own type lets it take the draws in runs.
    if (typeid(random) == typeid(SystemRandomSource)) {
        FillSlots(slots, letterPool, symbolPool, combinedPool, static_cast<SystemRandomSource&>(random));
    } else {
        FillSlots(slots, letterPool, symbolPool, combinedPool, random);
    }
    return true;
}

LengthRange CompositionLengths(const GenerationSettings& settings)
{
    if (settings.LengthMode != LengthKind::Variable) {
        const auto length = static_cast<std::uint32_t>(ClampLength(settings.FixedLength));
        return {length, length};
    }
    const std::int32_t start = ClampLength(settings.RangeStart);
    const std::int32_t end = ClampLength(settings.RangeEnd);
    return {static_cast<std::uint32_t>(std::min(start, end)), static_cast<std::uint32_t>(std::max(start, end))};
}

Reservations RequiredKinds(const GenerationSettings& settings, std::string_view letterPool,
                           std::string_view symbolPool)
{
    Reservations kinds;
    const auto add = [&](char marker) {
        kinds.Items[kinds.Count++] = {marker, PoolFor(marker, letterPool, symbolPool, {})};
    };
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
    if (!ComposePasswordInto(password, settings, letterPool, symbolPool, random)) {
        return NoCharacters;
    }
    return password;
}

} // namespace pellox
