// Prints what Windows knows of the Pellox window: its style bits, the outer rectangle of its
// frame and the work area of its screen, in physical pixels, as one line of NAME=VALUE words
// for the scenario to judge. Exits with 1 when no top-level window is titled "Pellox".

#include <windows.h>

#include <cstdio>

int main()
{
    // Aware of each monitor's scale, as Pellox is: the rectangles are then in the screen's
    // own pixels rather than scaled for a program that expects 96 DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = FindWindowW(nullptr, L"Pellox");
    if (window == nullptr) {
        std::fprintf(stderr, "no window titled Pellox\n");
        return 1;
    }
    const auto style = static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE));
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::printf("style=0x%08lX frame=%ld,%ld,%ld,%ld work=%ld,%ld,%ld,%ld dpi=%u\n", style, frame.left,
                frame.top, frame.right, frame.bottom, work.left, work.top, work.right, work.bottom,
                GetDpiForWindow(window));
    return 0;
}
