#pragma once
// pellox-cli's options, each described once, here: the parse, --help and the manual page all
// read these definitions.

#include "generation/GenerationSettings.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellox {

// The options defined on App, and what each given option leaves in its value.
class PelloxCliOptions {
public:
    PelloxCliOptions();
    PelloxCliOptions(const PelloxCliOptions&) = delete;
    PelloxCliOptions& operator=(const PelloxCliOptions&) = delete;

    CLI::App App{"Prints random passwords, one per line, drawn from the system's random source.\n"
                 "Text goes out as UTF-8, and to a Windows console as UTF-16, whatever its code page.",
                 "pellox-cli"};

    // What the options say, over the defaults; only the options given are taken from it.
    GenerationSettings Given;
    int Length = Given.FixedLength;
    std::pair<int, int> Range{Given.RangeStart, Given.RangeEnd};
    std::string Letters;
    std::string Mask;
    std::string Exclude;
    bool NoLookAlikes = false;
    bool Stored = false;
    std::uint64_t Count = 1;
    bool Entropy = false;

    CLI::Option* LengthOption;
    CLI::Option* RangeOption;
    CLI::Option* LettersOption;
    CLI::Option* MaskOption;
    CLI::Option* ExcludeOption;
    CLI::Option* NoLookAlikesOption;
    // The on/off options and the choice each one sets.
    std::vector<std::pair<CLI::Option*, bool GenerationSettings::*>> Switches;
};

// The case that a --letters word names; nothing for the word that turns the letters off.
std::optional<CaseKind> LetterCaseNamed(std::string_view word);

// The options' names as the help and the manual page show them: «-h, --help», «--digits, --no-digits».
std::vector<std::string> OptionNames(const CLI::Option& option);

} // namespace pellox
