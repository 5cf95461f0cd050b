#pragma once
// Reads pellox-cli's options into a record and a count of passwords; composes and prints nothing.

#include "generation/GenerationSettings.h"

#include <cstdint>
#include <string>

namespace pellox {

struct CommandLine {
    GenerationSettings Settings;
    std::uint64_t Count = 1;
    bool ShowEntropy = false; // print the two figures of the record instead of passwords
    bool ShowUsage = false;
    bool ShowVersion = false; // print Version instead of passwords
    std::string Problem;      // one line naming what cannot be used; empty when the options are sound
    std::string Usage;
    std::string Version; // «pellox-cli 0.1.0» and a line break
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace pellox
