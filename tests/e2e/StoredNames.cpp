// Prints the names of the stored values, one a line, in the order in which they are written:
// the harness checks a saved file or key against them.
// Usage: pellox-e2e-stored-names

#include "settings/StoredChoices.h"

#include <cstdio>

int main()
{
    for (const std::string_view name : pellox::StoredNames) {
        std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
