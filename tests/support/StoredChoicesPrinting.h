#pragma once
// Lets GoogleTest print a StoredChoices record value by value in its failure messages.

#include "settings/SettingsStore.h"

#include <ostream>

namespace pellox {

inline void PrintTo(const StoredChoices& c, std::ostream* os)
{
    *os << "{NumOption " << c.NumOption << ", FixNumber " << c.FixNumber << ", StNumber " << c.StNumber
        << ", EdNumber " << c.EdNumber << ", Alpha " << c.Alpha << ", Numeric " << c.Numeric << ", Mark "
        << c.Mark << ", AlphaNeed " << c.AlphaNeed << ", NumericNeed " << c.NumericNeed << ", MarkNeed "
        << c.MarkNeed << ", AlphaCase " << c.AlphaCase << ", MarkString " << c.MarkString << "}";
}

} // namespace pellox
