#pragma once
// Lets GoogleTest print a StoredChoices record value by value in its failure messages.

#include "settings/SettingsStore.h"

#include <ostream>

namespace pellox {

inline void PrintTo(const StoredChoices& c, std::ostream* os)
{
    const char* separator = "{";
#define PELLOX_PRINT_VALUE(name, encoding, loadPosition, member)                                             \
    *os << separator << #name " " << c.name;                                                                 \
    separator = ", ";
    PELLOX_STORED_CHOICES(PELLOX_PRINT_VALUE)
#undef PELLOX_PRINT_VALUE
    *os << "}";
}

} // namespace pellox
