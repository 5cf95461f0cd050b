// Helper of the file backend tests: saves stored choices into the settings file in a loop.
//   FileSaverChild SECTION a|b|alternate COUNT
// a and b save SampleChoicesA or B with FixNumber set to the round (1 to COUNT), alternate
// saves A and B by turns unchanged; COUNT 0 loops until killed. Exit 1 on a failed save.

#include "SampleChoices.h"
#include "settings/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SECTION a|b|alternate COUNT\n", argv[0]);
        return 2;
    }
    const std::string section = argv[1];
    const std::string mode = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    const auto backend = pellox::MakePlatformBackend();
    for (long round = 1; count == 0 || round <= count; ++round) {
        pellox::StoredChoices choices;
        if (mode == "alternate") {
            choices = round % 2 == 0 ? pellox::SampleChoicesA() : pellox::SampleChoicesB();
        } else {
            choices = mode == "a" ? pellox::SampleChoicesA() : pellox::SampleChoicesB();
            choices.FixNumber = static_cast<std::int32_t>(round);
        }
        try {
            pellox::SaveChoices(*backend, choices, pellox::DefaultKeyPath, section);
        } catch (const pellox::SettingsError& error) {
            std::fprintf(stderr, "round %ld: %s\n", round, error.what());
            return 1;
        }
    }
    return 0;
}
