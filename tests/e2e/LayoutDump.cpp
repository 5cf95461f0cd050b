// Prints where the main window lays out its controls, one line each, as
// NAME LEFT TOP WIDTH HEIGHT PARENT in the window's client area, the symbol boxes after the
// others: the harness clicks from these, so a change of the layout moves the clicks with it.
// Usage: pellox-e2e-layout

#include "ui/ControlPlaces.h"

#include <cstdio>

namespace {

void Print(const pellox::ControlPlace& place)
{
    const pellox::ControlPlace shown = pellox::InWindow(place);
    std::printf("%.*s %d %d %d %d %.*s\n", static_cast<int>(shown.Name.size()), shown.Name.data(), shown.Left,
                shown.Top, shown.Width, shown.Height, static_cast<int>(place.Parent.size()),
                place.Parent.data());
}

} // namespace

int main()
{
    for (const pellox::ControlPlace& place : pellox::ControlPlaces) {
        Print(place);
    }
    for (const pellox::SymbolBoxEntry& box : pellox::SymbolBoxTable) {
        Print(pellox::SymbolBoxPlace(box));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
