#include "cli/CommandLine.h"

#include "cli/Options.h"
#include "cli/ShownText.h"
#include "generation/ComposePassword.h"
#include "generation/Exclusions.h"
#include "generation/Pools.h"
#include "generation/ReserveSlot.h"
#include "generation/SymbolMaskText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pellox {

namespace {

// message with every argument (and every value given after «=») that it cannot show as it is
// shown as ShownArgument gives it, the longest first; CLI11's own line breaks become blanks.
std::string Shown(std::string message, int argc, const char* const* argv)
{
    std::vector<std::string_view> texts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        texts.push_back(argument);
        if (argument.starts_with("--") && argument.find('=') != std::string_view::npos) {
            texts.push_back(argument.substr(argument.find('=') + 1));
        }
    }
    std::sort(texts.begin(), texts.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (const std::string_view text : texts) {
        const std::string shown = ShownArgument(text);
        if (text.empty() || shown == text) {
            continue;
        }
        for (std::size_t at = message.find(text); at != std::string::npos;
             at = message.find(text, at + shown.size())) {
            message.replace(at, text.size(), shown);
        }
    }
    std::replace(message.begin(), message.end(), '\n', ' ');
    while (!message.empty() && message.back() == ' ') {
        message.pop_back();
    }
    return message;
}

const CLI::Option* LongOptionNamed(const CLI::App& app, std::string_view name)
{
    for (const CLI::Option* option : app.get_options()) {
        if (option->check_lname(std::string(name))) {
            return option;
        }
    }
    return nullptr;
}

// What CLI11 would take and the options do not mean, named as the user wrote it: a value given
// to an option that takes none («--stored=no»), and as an option's value a word that begins
// with «-», which would swallow the option it is («--exclude --need-digit»). Empty when neither.
std::string MisplacedWords(const CLI::App& app, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!word.starts_with("--")) {
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string_view spelled = word.substr(0, equals);
        const CLI::Option* option = LongOptionNamed(app, spelled.substr(2));
        if (option == nullptr) {
            continue; // CLI11 tells of an option it does not know
        }
        int values = option->get_items_expected_max();
        if (equals != std::string_view::npos) {
            if (values == 0) {
                return ShownArgument(word) + ": " + std::string(spelled) + " takes no value";
            }
            --values;
        }
        for (; values > 0 && i + 1 < argc; --values) {
            const std::string_view next = argv[++i];
            if (next.starts_with('-')) {
                return std::string(spelled) + " takes " + option->get_type_name() + ", and " +
                       ShownArgument(next) + " begins with -, which makes it an option: a value that " +
                       "begins with - is given as " + std::string(spelled) + "=VALUE";
            }
        }
    }
    return {};
}

// The kind a slot marker stands for, as messages name it.
std::string KindName(char marker)
{
    switch (marker) {
    case LetterSlot:
        return "letter";
    case DigitSlot:
        return "digit";
    default:
        return "symbol";
    }
}

// names as a list: «a», «a and b», «a, b and c».
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return text;
}

// The option that brings an exclusion, and how the kept choices that --stored reads are named
// when they brought it instead.
std::pair<const CLI::Option*, const char*> SourcesOf(const PelloxCliOptions& options, Exclusion exclusion)
{
    switch (exclusion) {
    case Exclusion::Characters:
        return {options.ExcludeOption, "--stored's excluded characters"};
    case Exclusion::LookAlikes:
        break;
    }
    return {options.NoLookAlikesOption, "--stored's look-alikes"};
}

std::string Source(const PelloxCliOptions& options, Exclusion exclusion)
{
    const auto [option, kept] = SourcesOf(options, exclusion);
    return *option ? OptionNames(*option).front() : kept;
}

// Empty when the exclusions leave every required kind and some kind a character; else the
// problem, naming every exclusion that emptied which kind, whichever option or kept choice brought it.
std::string ExclusionProblem(const GenerationSettings& settings, const PelloxCliOptions& options)
{
    std::vector<std::string> problems;
    for (const EmptiedKinds& emptied : KindsEmptiedByExclusions(settings)) {
        std::vector<std::string> sources;
        for (const Exclusion exclusion : emptied.By) {
            sources.push_back(Source(options, exclusion));
        }
        std::vector<std::string> kinds;
        for (const char marker : emptied.Kinds) {
            kinds.push_back(KindName(marker));
        }
        const std::string take = sources.size() == 1 ? " takes out every " : " take out every ";
        problems.push_back(
            Listed(sources) + take + Listed(kinds) +
            (emptied.Required ? ", and a " + kinds.front() + " is required" : ": no character is left"));
    }
    std::string problem;
    for (const std::string& each : problems) {
        problem += (problem.empty() ? "" : "; ") + each;
    }
    return problem;
}

// Empty when the shortest password has a place for each required kind in force; else the
// problem, naming the length and the kinds. The window lets the last kinds take over instead.
std::string LengthProblem(const GenerationSettings& settings)
{
    const Reservations required = RequiredKinds(settings, BuildPools(settings));
    const LengthRange lengths = CompositionLengths(settings);
    if (lengths.Low >= required.Count) {
        return {};
    }
    std::vector<std::string> kinds;
    for (const Reservation& reservation : required) {
        kinds.push_back("a " + KindName(reservation.Marker));
    }
    const std::string length = settings.LengthMode == LengthKind::Variable
                                   ? "the range's shorter end, " + std::to_string(lengths.Low) + ","
                                   : "a length of " + std::to_string(lengths.Low);
    return length + " leaves no room for " + Listed(kinds) +
           (kinds.size() == 1 ? ", which is required" : ", which are required");
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const KeptChoicesReader& readKeptChoices)
{
    CommandLine result;
    PelloxCliOptions options;
    result.Version = options.App.version();
    result.Problem = MisplacedWords(options.App, argc, argv);
    if (!result.Problem.empty()) {
        return result;
    }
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
        result.Problem = Shown(error.what(), argc, argv);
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
    if (*options.ExcludeOption) {
        settings.Excluded = CharacterSet(options.Exclude);
    }
    if (*options.NoLookAlikesOption) {
        settings.ExcludeLookAlikes = true;
    }
    result.Problem = ExclusionProblem(settings, options);
    if (result.Problem.empty()) {
        result.Problem = LengthProblem(settings);
    }
    return result;
}

} // namespace pellox
