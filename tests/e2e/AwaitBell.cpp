// Waits for the X server to ring its bell, as any client's beep does; it rings nothing.
// Prints "listening" once the bell notifications are selected, then "bell" and ends with
// status 0 at the first bell, or ends with status 1 when none rang within the time given.
// Usage: pellox-e2e-await-bell MILLISECONDS

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pellox {
namespace {

bool IsBell(const XEvent& event, int xkbEventBase)
{
    if (event.type != xkbEventBase) {
        return false;
    }
    XkbEvent xkb{};
    xkb.core = event;
    return xkb.any.xkb_type == XkbBellNotify;
}

int AwaitBell(Display* display, std::chrono::milliseconds limit)
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "pellox-e2e-await-bell: the X server has no XKB extension\n");
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::puts("listening");
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsBell(event, eventBase)) {
                std::puts("bell");
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long limit = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || limit <= 0) {
        std::fprintf(stderr, "usage: pellox-e2e-await-bell MILLISECONDS\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pellox-e2e-await-bell: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    const int status = pellox::AwaitBell(display, std::chrono::milliseconds(limit));
    XCloseDisplay(display);
    return status;
}
