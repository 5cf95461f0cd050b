// Asks one X window to close the way a window manager's close box does, by the
// WM_DELETE_WINDOW message; it does not destroy the window or kill its client.
// Usage: pellox-e2e-close WINDOW-ID   (decimal or 0x-hexadecimal, as xdotool prints it)

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace pellox {
namespace {

bool XRequestFailed = false;

int RecordXError(Display*, XErrorEvent*)
{
    XRequestFailed = true;
    return 0;
}

// A client that does not list WM_DELETE_WINDOW in WM_PROTOCOLS would not get a
// close event from a window manager either, so the close must not pretend it did.
bool OffersDeleteWindow(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || protocols[i] == deleteWindow;
    }
    XFree(protocols);
    return found;
}

int CloseWindow(Display* display, Window window)
{
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetErrorHandler(RecordXError);

    const bool offered = OffersDeleteWindow(display, window, deleteWindow);
    XSync(display, False);
    if (XRequestFailed) {
        std::fprintf(stderr, "pellox-e2e-close: no window 0x%lx on this display\n", window);
        return 2;
    }
    if (!offered) {
        std::fprintf(stderr, "pellox-e2e-close: window 0x%lx does not offer WM_DELETE_WINDOW\n", window);
        return 3;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    if (XRequestFailed) {
        std::fprintf(stderr, "pellox-e2e-close: sending the close to 0x%lx failed\n", window);
        return 2;
    }
    return 0;
}

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellox-e2e-close WINDOW-ID\n");
        return 64;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
        std::fprintf(stderr, "pellox-e2e-close: not a window id: %s\n", argv[1]);
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pellox-e2e-close: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    const int status = pellox::CloseWindow(display, static_cast<Window>(id));
    XCloseDisplay(display);
    return status;
}
