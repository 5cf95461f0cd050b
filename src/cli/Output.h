#pragma once
// pellox-cli's output and exit status: the passwords or the usage on one stream, a failure as
// one line on another. Composes from the source it is given, so a test can make it fail.

#include "cli/CommandLine.h"
#include "generation/RandomSource.h"

#include <cstdio>
#include <string_view>

namespace pellox {

// Composes and writes the passwords the command line asks for: 0 when all of them are written,
// 1 when no character is available, the random source fails or the output cannot be written.
int PrintPasswords(const CommandLine& commandLine, RandomSource& random, std::FILE* out, std::FILE* errors);
// Writes the entropy and min-entropy of the settings in bits, «47.63 47.63»: 0, or 1 when no
// character is available or the line cannot be written.
int PrintEntropy(const GenerationSettings& settings, std::FILE* out, std::FILE* errors);
// Writes the usage (or the version line): 0, or 1 when it cannot be written.
int PrintUsage(std::string_view usage, std::FILE* out, std::FILE* errors);
// Writes «pellox-cli: message» as one line to errors, every control character escaped; gives
// the exit status 1.
int ReportFailure(std::FILE* errors, std::string_view message);

} // namespace pellox
