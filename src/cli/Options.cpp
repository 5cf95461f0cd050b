/*
 * Defines pellox-cli's options on a CLI11 App, together with the checks on their values and the
 * layout of the usage text. The constructor binds the options to members of PelloxCliOptions, so a
 * parse leaves its results there, while the kept CLI::Option pointers let a reader ask which
 * options were given. The defaults quoted in the texts are taken from Given before a parse can
 * change it. UsageFormatter and the manual page generator both walk App's options in order of
 * definition and name them through OptionNames, so a changed order, name or description shows in
 * both.
 */
#include "cli/Options.h"

#include "generation/Exclusions.h"
#include "generation/Pools.h"
#include "settings/StoredChoices.h"

#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

namespace pellox {

namespace {

// Accepts a decimal whole number from low to high and hands it on in its plain form, so that a
// leading zero is never read as an octal number.
CLI::Validator WholeNumber(long long low, long long high)
{
    // The validator's description stays empty because CLI11 appends it to the option's type name,
    // which the help and the manual page print: the value must show as plain N.
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Text left over after the digits is refused, as in "12x", and so are "+5" and " 5",
            // since from_chars takes neither a plus sign nor a blank in front. A number that
            // overflows long long still passes here, so that the next check can give it a better
            // message.
            if (text.empty() || stop != end ||
                (error != std::errc{} && error != std::errc::result_out_of_range)) {
                return "'" + text + "' is not a whole number";
            }
            // The error is looked at before the value: on overflow from_chars leaves value at 0,
            // so 99999999999999999999 would otherwise count as 0 and be accepted wherever low is
            // 0.
            if (error == std::errc::result_out_of_range || value > high) {
                return text + " is above " + std::to_string(high);
            }
            if (value < low) {
                return low == 0 ? text + " is negative" : text + " is below " + std::to_string(low);
            }
            // Changes the argument itself, so "007" is handed on as "7" and "-0" as "0". This
            // reaches the conversion because the options attach this validator with transform.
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
            // The length is compared as well as the characters, since each position stands for one
            // symbol: a mask one character short would leave a symbol without an answer.
            if (text.size() != SymbolSet::Count || text.find_first_not_of("01") != std::string::npos) {
                return "needs exactly " + std::to_string(SymbolSet::Count) +
                       " characters of 0 and 1, one per symbol";
            }
            return {};
        },
        "", "SymbolMask");
}

// The word of --letters that turns the letters off.
constexpr std::string_view NoLetters = "none";

// The cases that the other words of --letters name, in the order that its error lists them.
constexpr std::array<std::pair<std::string_view, CaseKind>, 3> LetterCases = {{
    {"upper", CaseKind::Upper},
    {"lower", CaseKind::Lower},
    {"both", CaseKind::Both},
}};

// Every word that --letters takes.
std::vector<std::string> LetterWords()
{
    std::vector<std::string> words;
    for (const auto& entry : LetterCases) {
        words.emplace_back(entry.first);
    }
    // Added by hand because it names no case and so has no entry in LetterCases; it comes last in
    // the list of words.
    words.emplace_back(NoLetters);
    return words;
}

// The --letters word for the letter choices of a record.
std::string LettersWord(const GenerationSettings& settings)
{
    // UseLetters decides first: with letters off the record still holds some LetterCase, which
    // must not be shown as the choice.
    if (!settings.UseLetters) {
        return std::string(NoLetters);
    }
    for (const auto& [word, letterCase] : LetterCases) {
        if (letterCase == settings.LetterCase) {
            return std::string(word);
        }
    }
    return "both";
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The characters one blank apart, as the help lists them.
std::string Spaced(std::string_view characters)
{
    std::string text;
    for (const char character : characters) {
        text += text.empty() ? "" : " ";
        text += character;
    }
    return text;
}

// Words refilled into lines of at most width columns, each after indent blanks.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width)
{
    std::istringstream words(text);
    std::string out;
    std::size_t column = indent;
    for (std::string word; words >> word;) {
        // The added 1 is the blank before the word. With width 100 and column 95, a word of 4 ends
        // exactly at 100 and stays; one of 5 moves to the next line. A word too long for any line
        // is never split, and the column > indent test keeps it from leaving an empty line before
        // it.
        if (column > indent && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

// The usage as pellox-cli has always shown it: the options in their order, each with its text
// beside it, and no group headings.
class UsageFormatter : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const override
    {
        constexpr std::size_t Indent = 2;
        constexpr std::size_t TextColumn = 27;
        constexpr std::size_t Width = 100;
        std::string out = "Usage: " + name + " [OPTIONS]\n" + app->get_description() + "\n\n";
        for (const CLI::Option* option : app->get_options()) {
            std::string names = std::string(Indent, ' ');
            for (const std::string& each : OptionNames(*option)) {
                names += (names.size() > Indent ? ", " : "") + each;
            }
            // Flags take no value, so their count is 0 and no value name follows their names.
            if (option->get_items_expected_max() > 0) {
                names += " " + option->get_type_name();
            }
            out += names;
            // At least one blank must separate names and text. "  --digits, --no-digits" is 23
            // wide and gets 4 blanks up to column 27; "  --need-letter, --no-need-letter" is 33
            // wide, so its text starts on the next line. This test also keeps the subtraction
            // below from wrapping around.
            if (names.size() + 1 > TextColumn) {
                out += "\n" + std::string(TextColumn, ' ');
            } else {
                out += std::string(TextColumn - names.size(), ' ');
            }
            out += Wrapped(option->get_description(), TextColumn, Width) + "\n";
        }
        return out + "\n" + Wrapped(app->get_footer(), 0, Width) + "\n";
    }
};

} // namespace

// Compares exactly, capitals included. A word outside the table gives nothing just as "none" does,
// so a caller relies on the check on --letters to have refused unknown words already.
std::optional<CaseKind> LetterCaseNamed(std::string_view word)
{
    for (const auto& [name, letterCase] : LetterCases) {
        if (name == word) {
            return letterCase;
        }
    }
    return std::nullopt;
}

// CLI11 keeps names without their dashes, which are put back here. Short names come first, and
// that order matters: the manual page generator takes the first name as the key to an option's
// translated texts.
std::vector<std::string> OptionNames(const CLI::Option& option)
{
    std::vector<std::string> names;
    for (const std::string& name : option.get_snames()) {
        names.push_back("-" + name);
    }
    for (const std::string& name : option.get_lnames()) {
        names.push_back("--" + name);
    }
    return names;
}

// Letters can be filled from Given because Given is declared before it and so is initialized
// first. The options hold references to this object's members, which is why it must stay where it
// is and cannot be copied.
PelloxCliOptions::PelloxCliOptions() : Letters(LettersWord(Given))
{
    const std::string lengths = "0 to " + std::to_string(MaxLength);
    std::string symbols;
    // The blank cannot be seen in a list, so it is written out in words, with the full stop that
    // ends the sentence. That reads properly as long as its entry is the last in SymbolTable.
    for (const SymbolEntry& entry : SymbolTable) {
        symbols += entry.Code == ' ' ? std::string("and the blank.") : std::string(1, entry.Code) + ' ';
    }
    App.formatter(std::make_shared<UsageFormatter>());
    App.footer(
        "Exit status: 0 done, 1 no character is available, the output failed or --stored found the "
        "window's choices unreadable, 2 bad options, exclusions that leave a required kind or every kind "
        "without a character, or a length too short for the required kinds.");

    App.add_flag(
        "--stored", Stored,
        "Starts from the choices that the pellox window keeps, as the window comes up with them: a "
        "length below " +
            std::to_string(SpinnerLowest) + " or above " + std::to_string(SpinnerHighest) +
            " is brought to the nearer end, as the window's spinners bring it. They are read and never "
            "written; when there are none, the defaults apply. When the settings file is there and "
            "cannot be read (the user may not read it, a folder or a device is in its place, or it is "
            "larger than 1 MiB), a line on standard error names the file and the reason, and the exit "
            "status is 1: the defaults would give weaker passwords than the ones chosen. Every other "
            "option given with --stored overrides the choice it names, for this run only.");
    LengthOption = App.add_option("--length", Length,
                                  "Every password has N characters, " + lengths + " (default " +
                                      std::to_string(Given.FixedLength) + ").")
                       ->type_name("N")
                       ->transform(WholeNumber(0, MaxLength));
    // The validator runs on A and B one at a time, so it checks the bounds of each and does not
    // compare the two.
    RangeOption = App.add_option("--range", Range,
                                 "Each password's length is drawn anew from A to B, each " + lengths +
                                     ". Cannot be given with --length.")
                      ->type_name("A B")
                      ->transform(WholeNumber(0, MaxLength));
    // One call is enough: CLI11 records the exclusion on both options, whichever comes first on
    // the command line.
    LengthOption->excludes(RangeOption);
    LettersOption =
        App.add_option("--letters", Letters,
                       "Letters in upper, lower or both cases, or none (default " + Letters + ").")
            ->type_name("CASE")
            ->check(CLI::IsMember(LetterWords()).description(""));
    using Choice = bool GenerationSettings::*;
    // A name with ! in front sets the choice to false, the plain one to true, so one flag covers
    // both directions. The member pointer is kept beside the option so that a switch that was
    // given can be copied from Given into another record, leaving the others alone.
    const auto onOff = [&](const std::string& names, Choice choice, const std::string& text) {
        Switches.emplace_back(App.add_flag(names, Given.*choice, text), choice);
    };
    onOff("--digits,!--no-digits", &GenerationSettings::UseDigits,
          "Digits may appear, or not (default " + OnOff(Given.UseDigits) + ").");
    onOff("--symbols,!--no-symbols", &GenerationSettings::UseSymbols,
          "Symbols may appear, or not (default " + OnOff(Given.UseSymbols) + ").");
    MaskOption = App.add_option("--symbol-mask", Mask,
                                "Which symbols may appear: MASK is " + std::to_string(SymbolSet::Count) +
                                    " characters, each 1 (allowed) or 0, one for each symbol in this order "
                                    "(default all 1): " +
                                    symbols)
                     ->type_name("MASK")
                     ->check(ExactSymbolMask());
    ExcludeOption =
        App.add_option(
               "--exclude", Exclude,
               "Takes the characters of CHARS out of the letters, the digits and the symbols, for this run "
               "only; --entropy counts without them. A required kind, or every kind, left with no "
               "character is refused. A value that begins with - is given after =, as in --exclude=-+, for "
               "this option and every other: a word of its own that begins with - is always an option.")
            ->type_name("CHARS");
    NoLookAlikesOption = App.add_flag(
        "--no-look-alikes", NoLookAlikes,
        "Takes out the characters that are easily misread for one another: " + Spaced(LookAlikes) +
            " (zero and the letter O, one, the small L, the capital I and the vertical bar), as "
            "--exclude does.");
    onOff("--need-letter,!--no-need-letter", &GenerationSettings::NeedLetter,
          "At least one letter, when letters are on; or not (default not).");
    onOff("--need-digit,!--no-need-digit", &GenerationSettings::NeedDigit,
          "At least one digit, when digits are on; or not (default not).");
    onOff("--need-symbol,!--no-need-symbol", &GenerationSettings::NeedSymbol,
          "At least one symbol, when symbols are on and one is allowed; or not (default not).");
    // Count is unsigned and 64 bits wide, but WholeNumber works in long long, so the largest value
    // of that type is the upper bound. The pointer stays local because it is needed only for the
    // exclusion with --entropy.
    auto* countOption =
        App.add_option("--count", Count, "How many passwords (default " + std::to_string(Count) + ").")
            ->type_name("N")
            ->transform(WholeNumber(0, std::numeric_limits<long long>::max()));
    App.add_flag("--entropy", Entropy,
                 "Composes no password and prints two figures in bits, each with two decimals and separated "
                 "by a blank, as in \"47.63 47.63\": the Shannon entropy of the password that the other "
                 "options produce (how uncertain one is, on average), and its min-entropy (-log2 of the "
                 "probability of the most likely password, the figure to trust against guessing).")
        ->excludes(countOption);
    // A new CLI11 App already has a help flag; setting it here replaces that one and defines it
    // anew, so help and version are listed after all the other options.
    App.set_help_flag("-h,--help", "Prints a summary of the options.");
    App.set_version_flag("--version", "pellox-cli " PELLOX_VERSION "\n",
                         "Prints the program's name and version.");
}

} // namespace pellox
