#include "cli/CommandLine.h"

#include "cli/Options.h"
#include "generation/Pools.h"
#include "generation/SymbolMaskText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace pellox {

namespace {

// How much of a wrong argument the one-line message echoes.
constexpr std::size_t LongestEcho = 40;

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// message with every argument longer than LongestEcho cut to it, at a character's start.
std::string WithLongArgumentsCut(std::string message, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() <= LongestEcho) {
            continue;
        }
        std::size_t cut = LongestEcho;
        while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) {
            --cut; // a UTF-8 continuation byte: the character started before
        }
        const std::string shown = std::string(argument.substr(0, cut)) + "...";
        for (std::size_t at = message.find(argument); at != std::string::npos;
             at = message.find(argument, at + shown.size())) {
            message.replace(at, argument.size(), shown);
        }
    }
    return message;
}

// The kinds of a record, each with its name, its pool, and whether it is on and required.
struct Kind {
    const char* Name;
    const std::string& Pool;
    bool On;
    bool Needed;
};
std::array<Kind, 3> KindsOf(const GenerationSettings& settings, const CharacterPools& pools)
{
    return {{{"letter", pools.Letters, settings.UseLetters, settings.NeedLetter},
             {"digit", pools.Digits, settings.UseDigits, settings.NeedDigit},
             {"symbol", pools.Symbols, settings.UseSymbols, settings.NeedSymbol}}};
}

// Empty when the exclusions leave every required kind and some kind a character; else the
// problem, naming the exclusion that emptied which kind.
std::string EmptiedKinds(const GenerationSettings& settings, std::string_view exclude, bool noLookAlikes)
{
    GenerationSettings whole = settings;
    whole.Excluded = CharacterSet();
    const CharacterPools before = BuildPools(whole);
    const CharacterPools after = BuildPools(settings);
    // The exclusion that takes a kind's whole pool out: the one that does it alone, or both.
    const auto culprit = [&](const std::string& pool) {
        const auto emptiedBy = [&](std::string_view characters) {
            return std::all_of(pool.begin(), pool.end(),
                               [&](char c) { return characters.find(c) != std::string_view::npos; });
        };
        if (emptiedBy(exclude)) {
            return std::string("--exclude");
        }
        return std::string(noLookAlikes && emptiedBy(LookAlikes) ? "--no-look-alikes"
                                                                 : "--exclude with --no-look-alikes");
    };
    const auto kindsBefore = KindsOf(whole, before);
    const auto kindsAfter = KindsOf(settings, after);
    for (std::size_t k = 0; k < kindsBefore.size(); ++k) {
        const Kind& kind = kindsBefore[k];
        if (kind.On && kind.Needed && !kind.Pool.empty() && kindsAfter[k].Pool.empty()) {
            return culprit(kind.Pool) + " takes out every " + kind.Name + ", and a " + kind.Name +
                   " is required";
        }
    }
    if (!before.Combined.empty() && after.Combined.empty()) {
        std::vector<std::string> names;
        for (const Kind& kind : kindsBefore) {
            if (kind.On && !kind.Pool.empty()) {
                names.emplace_back(kind.Name);
            }
        }
        std::string kinds = names.front();
        for (std::size_t k = 1; k < names.size(); ++k) {
            kinds += (k + 1 == names.size() ? " and " : ", ") + names[k];
        }
        return culprit(before.Combined) + " takes out every " + kinds + ": no character is left";
    }
    return {};
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const KeptChoicesReader& readKeptChoices)
{
    CommandLine result;
    PelloxCliOptions options;
    result.Version = options.App.version();
    try {
        options.App.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.ShowUsage = true;
        result.Usage = options.App.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.ShowVersion = true;
        return result;
    } catch (const CLI::ParseError& error) {
        result.Problem = WithLongArgumentsCut(OneLine(error.what()), argc, argv);
        return result;
    }
    result.Count = options.Count;
    result.ShowEntropy = options.Entropy;

    GenerationSettings& settings = result.Settings;
    if (options.Stored) {
        settings = readKeptChoices();
    }
    if (*options.LengthOption) {
        settings.LengthMode = LengthKind::Fixed;
        settings.FixedLength = options.Length;
    }
    if (*options.RangeOption) {
        settings.LengthMode = LengthKind::Variable;
        settings.RangeStart = options.Range.first;
        settings.RangeEnd = options.Range.second;
    }
    if (*options.LettersOption) {
        const std::optional<CaseKind> letterCase = LetterCaseNamed(options.Letters);
        settings.UseLetters = letterCase.has_value();
        if (letterCase) {
            settings.LetterCase = *letterCase;
        }
    }
    if (*options.MaskOption) {
        settings.SymbolMask = SymbolMaskFromText(options.Mask);
    }
    for (const auto& [option, choice] : options.Switches) {
        if (*option) {
            settings.*choice = options.Given.*choice;
        }
    }
    settings.Excluded =
        CharacterSet(options.Exclude + std::string(options.NoLookAlikes ? LookAlikes : std::string_view{}));
    result.Problem = EmptiedKinds(settings, options.Exclude, options.NoLookAlikes);
    return result;
}

} // namespace pellox
