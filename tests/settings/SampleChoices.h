#pragma once
// Two records of stored choices that differ from each other and from the defaults in every
// value, for round trips and for telling whose save a file holds.

#include "settings/SettingsStore.h"

#include <string>

namespace pellox {

inline StoredChoices SampleChoicesA()
{
    StoredChoices c;
    c.NumOption = 1;
    c.FixNumber = 20;
    c.StNumber = -5;
    c.EdNumber = 999;
    c.Alpha = false;
    c.Numeric = false;
    c.Mark = true;
    c.AlphaNeed = true;
    c.NumericNeed = true;
    c.MarkNeed = true;
    c.AlphaCase = 1;
    c.MarkString = "1" + std::string(31, '0') + "1";
    return c;
}

inline StoredChoices SampleChoicesB()
{
    StoredChoices c;
    c.NumOption = 0;
    c.FixNumber = 7;
    c.StNumber = 3;
    c.EdNumber = 4;
    c.AlphaNeed = false;
    c.Alpha = true;
    c.Numeric = true;
    c.Mark = false;
    c.NumericNeed = false;
    c.MarkNeed = false;
    c.AlphaCase = 0;
    c.MarkString = "0" + std::string(31, '1') + "0";
    return c;
}

} // namespace pellox
