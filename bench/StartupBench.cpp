// Start-up time and peak resident memory of the Pellox window against two yardsticks, run in
// turn on the X display given by DISPLAY: the window's controls as stock Qt widgets, and a bare
// window. Prints each program's medians and the median ratios between them.
// Start-up runs from the spawn until the window is mapped, holds the input focus and has
// answered two _NET_WM_PING round trips after that: by then the event loop has delivered the
// activation, so the first activation (the load of the settings) has run. Peak memory is the
// child's maximum resident set when it is ended.
// Usage: pellox-startup-bench ROUNDS PROGRAM STOCK BASELINE

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace pellox {
namespace {

using Clock = std::chrono::steady_clock;

// One run's figures, or the medians of many.
struct Sample {
    double StartupMs;
    double PeakRssMb;
    // Processor time of the whole run, less disturbed by the machine's load than the clock.
    double CpuMs;
};

// Ends the child and collects its resource use; a run that fails on the way ends it too.
class Child {
public:
    explicit Child(const char* program)
    {
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&pid_, program, nullptr, nullptr, argv, environ) != 0) {
            throw std::runtime_error(std::string("cannot start ") + program);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (pid_ != 0) {
            End();
        }
    }

    rusage End()
    {
        kill(pid_, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        pid_ = 0;
        return usage;
    }

private:
    pid_t pid_ = 0;
};

// The next event, or false when none came before the deadline.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent& event)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

void Await(Display* display, Clock::time_point deadline, const char* what, auto&& matches)
{
    XEvent event;
    while (NextEvent(display, deadline, event)) {
        if (matches(event)) {
            return;
        }
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
}

bool TitledPellox(Display* display, Window window)
{
    char* name = nullptr;
    const bool titled =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, "Pellox") == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return titled;
}

void PingAndAwaitPong(Display* display, Window root, Window window, Clock::time_point deadline)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    // The client answers by sending the message back to the root window.
    Await(display, deadline, "the answer to _NET_WM_PING", [&](const XEvent& e) {
        return e.type == ClientMessage && e.xclient.window == root &&
               e.xclient.data.l[0] == static_cast<long>(ping) &&
               e.xclient.data.l[2] == static_cast<long>(window);
    });
}

Sample RunOnce(Display* display, const char* program)
{
    const Window root = DefaultRootWindow(display);
    // Maps of top-level windows, and the answers to pings, which come as structure events.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(20);
    Child child(program);

    Window window = 0;
    Await(display, deadline, "the window to be mapped", [&](const XEvent& e) {
        if (e.type == MapNotify && e.xmap.event == root && TitledPellox(display, e.xmap.window)) {
            window = e.xmap.window;
            return true;
        }
        return false;
    });
    XSelectInput(display, window, FocusChangeMask);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus != window) {
        Await(display, deadline, "the window to take the focus",
              [&](const XEvent& e) { return e.type == FocusIn && e.xfocus.window == window; });
    }
    // The first answer may leave the client's focus event queued; the second cannot.
    PingAndAwaitPong(display, root, window, deadline);
    PingAndAwaitPong(display, root, window, deadline);
    const auto ready = Clock::now();

    const rusage usage = child.End();
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    const auto milliseconds = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(ready - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0,
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

using Figure = double Sample::*;

// The median of one figure over the runs of a program.
double MedianOf(const std::vector<Sample>& samples, Figure figure)
{
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(sample.*figure);
    }
    return Median(values);
}

// The median over the rounds of one figure's ratio between two programs run in the same round:
// a drift of the machine's speed from round to round cancels out of each ratio.
double MedianRatio(const std::vector<Sample>& over, const std::vector<Sample>& under, Figure figure)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < over.size(); ++round) {
        ratios.push_back(over[round].*figure / under[round].*figure);
    }
    return Median(ratios);
}

struct Program {
    const char* Name;
    const char* Path;
    std::vector<Sample> Runs;
};

void PrintRatios(const Program& over, const Program& under, const char* meaning)
{
    std::printf("%s/%s: start-up %.2fx   peak RSS %.2fx   processor %.2fx   (%s)\n", over.Name, under.Name,
                MedianRatio(over.Runs, under.Runs, &Sample::StartupMs),
                MedianRatio(over.Runs, under.Runs, &Sample::PeakRssMb),
                MedianRatio(over.Runs, under.Runs, &Sample::CpuMs), meaning);
}

void Run(Display* display, int rounds, std::array<Program, 3>& programs)
{
    // One run of each first, unmeasured, so that all meet warm font and file caches.
    for (const Program& program : programs) {
        RunOnce(display, program.Path);
    }
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with the next program, so a drift of the machine's load hits all alike.
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            Program& program = programs[(static_cast<std::size_t>(round) + turn) % programs.size()];
            program.Runs.push_back(RunOnce(display, program.Path));
        }
    }
    std::printf("medians of %d rounds, each program once per round in turn\n", rounds);
    for (const Program& program : programs) {
        std::printf("%-9s start-up %7.1f ms   peak RSS %6.1f MB   processor %7.1f ms\n", program.Name,
                    MedianOf(program.Runs, &Sample::StartupMs), MedianOf(program.Runs, &Sample::PeakRssMb),
                    MedianOf(program.Runs, &Sample::CpuMs));
    }
    const auto& [pellox, stock, baseline] = programs;
    PrintRatios(pellox, baseline, "the window against a bare one");
    PrintRatios(stock, baseline, "what Qt's stock controls cost");
    PrintRatios(pellox, stock, "what Pellox's own code costs");
}

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    const int rounds = argc == 5 ? std::atoi(argv[1]) : 0;
    if (argc != 5 || rounds <= 0) {
        std::fprintf(stderr, "usage: pellox-startup-bench ROUNDS PROGRAM STOCK BASELINE\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pellox-startup-bench: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    try {
        std::array<pellox::Program, 3> programs = {pellox::Program{"pellox", argv[2], {}},
                                                   pellox::Program{"stock", argv[3], {}},
                                                   pellox::Program{"baseline", argv[4], {}}};
        pellox::Run(display, rounds, programs);
        XCloseDisplay(display);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellox-startup-bench: %s\n", error.what());
        return 1;
    }
}
