#include "generation/Exclusions.h"

#include "generation/Pools.h"
#include "generation/ReserveSlot.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace pellox {

bool ExcludedBy(const GenerationSettings& settings, Exclusion exclusion, char character)
{
    switch (exclusion) {
    case Exclusion::Characters:
        return settings.Excluded.Contains(character);
    case Exclusion::LookAlikes:
        return settings.ExcludeLookAlikes && LookAlikes.find(character) != std::string_view::npos;
    }
    return false;
}

bool Excluded(const GenerationSettings& settings, char character)
{
    return std::any_of(Exclusions.begin(), Exclusions.end(),
                       [&](Exclusion exclusion) { return ExcludedBy(settings, exclusion, character); });
}

namespace {

// The exclusions that take at least one character of pool out.
std::vector<Exclusion> ExclusionsTouching(const GenerationSettings& settings, std::string_view pool)
{
    std::vector<Exclusion> by;
    for (const Exclusion exclusion : Exclusions) {
        if (std::any_of(pool.begin(), pool.end(),
                        [&](char character) { return ExcludedBy(settings, exclusion, character); })) {
            by.push_back(exclusion);
        }
    }
    return by;
}

} // namespace

std::vector<EmptiedKinds> KindsEmptiedByExclusions(const GenerationSettings& settings)
{
    GenerationSettings whole = settings;
    whole.Excluded = CharacterSet();
    whole.ExcludeLookAlikes = false;
    const CharacterPools before = BuildPools(whole);
    const CharacterPools after = BuildPools(settings);
    const std::array kinds = {
        std::tuple{LetterSlot, settings.UseLetters, settings.NeedLetter, &CharacterPools::Letters},
        std::tuple{DigitSlot, settings.UseDigits, settings.NeedDigit, &CharacterPools::Digits},
        std::tuple{SymbolSlot, settings.UseSymbols, settings.NeedSymbol, &CharacterPools::Symbols},
    };
    std::vector<EmptiedKinds> emptied;
    for (const auto& [marker, on, needed, pool] : kinds) {
        if (on && needed && !(before.*pool).empty() && (after.*pool).empty()) {
            emptied.push_back({{marker}, ExclusionsTouching(settings, before.*pool), true});
        }
    }
    if (emptied.empty() && !before.Combined.empty() && after.Combined.empty()) {
        EmptiedKinds every{{}, ExclusionsTouching(settings, before.Combined), false};
        for (const auto& [marker, on, needed, pool] : kinds) {
            if (on && !(before.*pool).empty()) {
                every.Kinds.push_back(marker);
            }
        }
        emptied.push_back(every);
    }
    return emptied;
}

} // namespace pellox
