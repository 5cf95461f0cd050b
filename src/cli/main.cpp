// pellox-cli: the generation core from the command line, for scripts and for measuring it.

#include "CommandLine.h"

#include "ComposePassword.h"
#include "MeasureEntropy.h"
#include "Pools.h"
#include "SystemRandomSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace pellox {
namespace {

constexpr std::size_t OutputChunk = 1 << 20;

bool WriteOut(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

void SayNoCharacter()
{
    std::fputs("pellox-cli: no character is available: turn on letters, digits or symbols "
               "(with at least one symbol allowed)\n",
               stderr);
}

int PrintEntropy(const GenerationSettings& settings)
{
    const std::optional<EntropyBits> bits =
        MeasureEntropy(settings, BuildLetterPool(settings.LetterCase), BuildSymbolPool(settings.SymbolMask));
    if (!bits) {
        SayNoCharacter();
        return 1;
    }
    if (std::printf("%.2f %.2f\n", bits->Entropy, bits->MinEntropy) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "pellox-cli: cannot write the figures: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

int PrintPasswords(const CommandLine& commandLine)
{
    const GenerationSettings& settings = commandLine.Settings;
    const std::string letterPool = BuildLetterPool(settings.LetterCase);
    const std::string symbolPool = BuildSymbolPool(settings.SymbolMask);
    SystemRandomSource random;

    // Whole chunks go out in one write each, never one line at a time.
    std::string output;
    output.reserve(OutputChunk + 1024);
    std::string password;
    for (std::uint64_t i = 0; i < commandLine.Count; ++i) {
        if (!ComposePasswordInto(password, settings, letterPool, symbolPool, random)) {
            SayNoCharacter();
            return 1;
        }
        output += password;
        output += '\n';
        if (output.size() >= OutputChunk) {
            if (!WriteOut(output)) {
                break;
            }
            output.clear();
        }
    }
    if (!WriteOut(output) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "pellox-cli: cannot write the passwords: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    const pellox::CommandLine commandLine = pellox::ParseCommandLine(argc, argv);
    if (!commandLine.Problem.empty()) {
        std::fprintf(stderr, "pellox-cli: %s (see pellox-cli --help)\n", commandLine.Problem.c_str());
        return 2;
    }
    if (commandLine.ShowUsage) {
        std::fputs(commandLine.Usage.c_str(), stdout);
        return 0;
    }
    if (commandLine.ShowEntropy) {
        return pellox::PrintEntropy(commandLine.Settings);
    }
    try {
        return pellox::PrintPasswords(commandLine);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellox-cli: %s\n", error.what());
        return 1;
    }
}
