// pellox-cli: the generation core from the command line, for scripts and for measuring it.

#include "cli/CommandLine.h"
#include "cli/KeptChoices.h"
#include "cli/Output.h"
#include "generation/SystemRandomSource.h"
#include "settings/ProgramArguments.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    const pellox::ProgramArguments arguments(argc, argv);
    pellox::CommandLine commandLine;
    try {
        commandLine =
            pellox::ParseCommandLine(arguments.Count(), arguments.Values(), pellox::ReadKeptChoices);
    } catch (const std::exception& error) {
        // Only reading the window's choices for --stored can fail here.
        return pellox::ReportFailure(stderr,
                                     std::string("cannot read the window's choices: ") + error.what());
    }
    if (!commandLine.Problem.empty()) {
        pellox::ReportFailure(stderr, commandLine.Problem + " (see pellox-cli --help)");
        return 2;
    }
    if (commandLine.ShowUsage || commandLine.ShowVersion) {
        return pellox::PrintUsage(commandLine.ShowUsage ? commandLine.Usage : commandLine.Version, stdout,
                                  stderr);
    }
    if (commandLine.ShowEntropy) {
        return pellox::PrintEntropy(commandLine.Settings, stdout, stderr);
    }
    try {
        pellox::SystemRandomSource random;
        return pellox::PrintPasswords(commandLine, random, stdout, stderr);
    } catch (const std::exception& error) {
        // Only the source's set-up is left to fail here.
        return pellox::ReportFailure(stderr, error.what());
    }
}
