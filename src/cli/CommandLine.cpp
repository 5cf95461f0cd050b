#include "cli/CommandLine.h"

#include "generation/Pools.h"
#include "generation/SymbolMaskText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace pellox {

namespace {

// Accepts a decimal whole number from low to high and hands it on in its plain form, so that a
// leading zero is never read as an octal number.
CLI::Validator WholeNumber(long long low, long long high)
{
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || stop != end ||
                (error != std::errc{} && error != std::errc::result_out_of_range)) {
                return "'" + text + "' is not a whole number";
            }
            if (error == std::errc::result_out_of_range || value > high) {
                return text + " is above " + std::to_string(high);
            }
            if (value < low) {
                return low == 0 ? text + " is negative" : text + " is below " + std::to_string(low);
            }
            text = std::to_string(value);
            return {};
        },
        "", "WholeNumber");
}

// Accepts a whole mask, one 0 or 1 for each symbol; the store is laxer, an option need not be.
CLI::Validator ExactSymbolMask()
{
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            if (text.size() != SymbolSet::Count || text.find_first_not_of("01") != std::string::npos) {
                return "needs exactly 33 characters of 0 and 1, one per symbol";
            }
            return {};
        },
        "", "SymbolMask");
}

// The cases that --letters names; "none" turns the letters off.
const std::map<std::string, CaseKind>& LetterCases()
{
    static const std::map<std::string, CaseKind> cases{
        {"upper", CaseKind::Upper}, {"lower", CaseKind::Lower}, {"both", CaseKind::Both}};
    return cases;
}

// The --letters word for the letter choices of a record.
std::string LettersWord(const GenerationSettings& settings)
{
    if (!settings.UseLetters) {
        return "none";
    }
    for (const auto& [word, letterCase] : LetterCases()) {
        if (letterCase == settings.LetterCase) {
            return word;
        }
    }
    return "both";
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

std::string UsageText()
{
    const GenerationSettings defaults;
    const std::string lengths = "0 to " + std::to_string(MaxLength);
    std::string symbols;
    for (const SymbolEntry& entry : SymbolTable) {
        symbols += entry.Code == ' ' ? std::string("and the blank") : std::string(1, entry.Code) + ' ';
    }
    return "Usage: pellox-cli [OPTIONS]\n"
           "Prints random passwords, one per line, drawn from the system's random source.\n"
           "Text goes out as UTF-8, and to a Windows console as UTF-16, whatever its code page.\n"
           "\n"
           "  --stored                 starts from the choices that the pellox window keeps (read, never\n"
           "                           written; the defaults when it keeps none); an option given with\n"
           "                           it overrides the choice it names, for this run only\n"
           "  --length N               every password has N characters, " +
           lengths + " (default " + std::to_string(defaults.FixedLength) +
           ")\n"
           "  --range A B              each password's length is drawn anew from A to B, " +
           lengths +
           "\n"
           "  --letters CASE           letters in upper, lower or both cases, or none (default " +
           LettersWord(defaults) +
           ")\n"
           "  --digits, --no-digits    digits may appear (default " +
           OnOff(defaults.UseDigits) +
           ")\n"
           "  --symbols, --no-symbols  symbols may appear (default " +
           OnOff(defaults.UseSymbols) +
           ")\n"
           "  --symbol-mask MASK       33 characters, 1 (allowed) or 0 for each symbol in this order\n"
           "                           (default all 1): " +
           symbols +
           "\n"
           "  --need-letter            at least one letter, when letters are on\n"
           "  --need-digit             at least one digit, when digits are on\n"
           "  --need-symbol            at least one symbol, when symbols are on and one is allowed\n"
           "  --no-need-letter, --no-need-digit, --no-need-symbol\n"
           "                           that kind is not required (the default)\n"
           "  --count N                how many passwords (default 1)\n"
           "  --entropy                prints, instead of passwords, what these choices are worth in\n"
           "                           bits, as in \"47.63 47.63\": the entropy of their passwords\n"
           "                           (how uncertain one is, on average), then their min-entropy\n"
           "                           (-log2 of the chance of the likeliest password, the figure to\n"
           "                           trust against guessing)\n"
           "  -h, --help               prints this text\n"
           "  --version                prints pellox-cli's name and version\n"
           "\n"
           "Exit status: 0 done, 1 no character is available, the output failed or --stored found the\n"
           "window's choices unreadable, 2 bad options.\n";
}

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const KeptChoicesReader& readKeptChoices)
{
    CommandLine result;
    CLI::App app("", "pellox-cli");

    // What the options say, over the defaults; only the options given are taken from it.
    GenerationSettings given;
    int length = given.FixedLength;
    std::pair<int, int> range{given.RangeStart, given.RangeEnd};
    std::string letters = LettersWord(given);
    std::string mask;
    bool stored = false;
    app.add_flag("--stored", stored);
    auto* lengthOption =
        app.add_option("--length", length)->type_name("N")->transform(WholeNumber(0, MaxLength));
    auto* rangeOption =
        app.add_option("--range", range)->type_name("A B")->transform(WholeNumber(0, MaxLength));
    lengthOption->excludes(rangeOption);
    auto* lettersOption = app.add_option("--letters", letters)
                              ->type_name("CASE")
                              ->check(CLI::IsMember({"upper", "lower", "both", "none"}));
    auto* maskOption = app.add_option("--symbol-mask", mask)->type_name("MASK")->check(ExactSymbolMask());
    const std::vector<std::pair<CLI::Option*, bool GenerationSettings::*>> switches{
        {app.add_flag("--digits,!--no-digits", given.UseDigits), &GenerationSettings::UseDigits},
        {app.add_flag("--symbols,!--no-symbols", given.UseSymbols), &GenerationSettings::UseSymbols},
        {app.add_flag("--need-letter,!--no-need-letter", given.NeedLetter), &GenerationSettings::NeedLetter},
        {app.add_flag("--need-digit,!--no-need-digit", given.NeedDigit), &GenerationSettings::NeedDigit},
        {app.add_flag("--need-symbol,!--no-need-symbol", given.NeedSymbol), &GenerationSettings::NeedSymbol},
    };
    auto* countOption = app.add_option("--count", result.Count)
                            ->type_name("N")
                            ->transform(WholeNumber(0, std::numeric_limits<long long>::max()));
    app.add_flag("--entropy", result.ShowEntropy)->excludes(countOption);

    result.Usage = UsageText();
    result.Version = "pellox-cli " PELLOX_VERSION "\n";
    app.set_version_flag("--version", result.Version);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.ShowUsage = true;
        return result;
    } catch (const CLI::CallForVersion&) {
        result.ShowVersion = true;
        return result;
    } catch (const CLI::ParseError& error) {
        result.Problem = OneLine(error.what());
        return result;
    }

    GenerationSettings& settings = result.Settings;
    if (stored) {
        settings = readKeptChoices();
    }
    if (*lengthOption) {
        settings.LengthMode = LengthKind::Fixed;
        settings.FixedLength = length;
    }
    if (*rangeOption) {
        settings.LengthMode = LengthKind::Variable;
        settings.RangeStart = range.first;
        settings.RangeEnd = range.second;
    }
    if (*lettersOption) {
        settings.UseLetters = letters != "none";
        if (settings.UseLetters) {
            settings.LetterCase = LetterCases().at(letters);
        }
    }
    if (*maskOption) {
        settings.SymbolMask = SymbolMaskFromText(mask);
    }
    for (const auto& [option, choice] : switches) {
        if (*option) {
            settings.*choice = given.*choice;
        }
    }
    return result;
}

} // namespace pellox
