// Prints where the main window lays out its controls, one line each, as
// NAME LEFT TOP WIDTH HEIGHT in the window's client area: the harness clicks from these, so a
// change of the layout moves the clicks with it.
// Usage: pellox-e2e-layout

#include "ui/ControlPlaces.h"

#include <cstdio>

int main()
{
    for (const pellox::ControlPlace& place : pellox::ControlPlaces) {
        const pellox::ControlPlace shown = pellox::InWindow(place);
        std::printf("%.*s %d %d %d %d\n", static_cast<int>(shown.Name.size()), shown.Name.data(), shown.Left,
                    shown.Top, shown.Width, shown.Height);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
