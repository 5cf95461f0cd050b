#pragma once
// How many controls of the layout's tables are of some kinds, by the prefix of their names
// ("chk" a check box, "opt" a radio button, ...), so that a test that visits every control of
// a kind knows how many it must find.

#include "ui/ControlPlaces.h"

#include <initializer_list>
#include <string_view>

namespace pellox {

// A control whose place has no size (lblAbout) has no caption either and counts as none.
inline int CountOfKinds(std::initializer_list<std::string_view> prefixes)
{
    const auto isOfKinds = [&](std::string_view name) {
        for (const std::string_view prefix : prefixes) {
            if (name.starts_with(prefix)) {
                return true;
            }
        }
        return false;
    };
    int count = 0;
    for (const ControlPlace& place : ControlPlaces) {
        count += place.Width > 0 && isOfKinds(place.Name) ? 1 : 0;
    }
    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        count += isOfKinds(entry.Name) ? 1 : 0;
    }
    return count;
}

} // namespace pellox
