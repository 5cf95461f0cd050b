#pragma once
// Reads pellox-cli's options into a record and a count of passwords; composes and prints nothing.

#include "generation/GenerationSettings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pellox {

struct CommandLine {
    GenerationSettings Settings;
    std::uint64_t Count = 1;
    bool ShowEntropy = false; // print the two figures of the record instead of passwords
    bool ShowUsage = false;
    bool ShowVersion = false; // print Version instead of passwords
    std::string Problem;      // one line naming what cannot be used; empty when the options are sound
    std::string Usage;        // the text of --help, when ShowUsage
    std::string Version;      // «pellox-cli 0.1.0» and a line break
};

// Gives the choices that --stored starts from; called only for --stored, after the options are
// found sound. What it throws reaches the caller of ParseCommandLine.
using KeptChoicesReader = std::function<GenerationSettings()>;

// The record starts as the defaults, or as the kept choices with --stored; each option given
// then replaces the choices it names.
CommandLine ParseCommandLine(int argc, const char* const* argv, const KeptChoicesReader& readKeptChoices);

} // namespace pellox
