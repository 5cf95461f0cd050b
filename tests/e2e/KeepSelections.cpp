// Stands in for a desktop's clipboard manager: it owns CLIPBOARD_MANAGER, and when a closing
// program asks it to save what it owns (SAVE_TARGETS), it reads the text of every selection,
// PRIMARY and CLIPBOARD, that the program still owns, takes that selection over and goes on
// offering the text, as managers that keep both selections do. So whatever a program leaves
// owned at its end stays readable afterwards, and a test can see it.
// Prints "keeping" once it owns CLIPBOARD_MANAGER, then "kept SELECTION" for each text it
// takes over; runs until it is stopped.
// Usage: pellox-e2e-keep-selections

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace pellox {
namespace {

// Works on one connection and one thread through a single window that is never mapped: it owns the
// selections, gets their requests and is the requestor when Keep reads a text. Start comes before
// Run. Answer waits inside Keep, so further requests stay queued until the current one is
// answered.
class Keeper {
public:
    // Members are initialised in the order of their declaration, and Intern reads display_, so
    // display_ has to stay the first of them.
    explicit Keeper(Display* display)
        : display_(display),
          window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
          manager_(Intern("CLIPBOARD_MANAGER")), saveTargets_(Intern("SAVE_TARGETS")),
          targets_(Intern("TARGETS")), utf8_(Intern("UTF8_STRING")), transfer_(Intern("PELLOX_KEPT"))
    {}

    bool Start()
    {
        XSetSelectionOwner(display_, manager_, window_, CurrentTime);
        // XSetSelectionOwner reports no result, so the server is asked who the owner is now.
        return XGetSelectionOwner(display_, manager_) == window_;
    }

    void Run()
    {
        for (;;) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionRequest) {
                Answer(event.xselectionrequest);
            } else if (event.type == SelectionClear) {
                // Another client has taken the selection, so its text must no longer be offered.
                // For a selection without an entry, such as CLIPBOARD_MANAGER, erase does nothing.
                kept_.erase(event.xselectionclear.selection);
            }
        }
    }

private:
    Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

    void Answer(const XSelectionRequestEvent& request)
    {
        // Older clients may leave the property as None; by the ICCCM convention the target's name
        // then serves as the property.
        Atom property = request.property == None ? request.target : request.property;
        if (request.selection == manager_ && request.target == saveTargets_) {
            for (const Atom selection : {XA_PRIMARY, Intern("CLIPBOARD")}) {
                if (XGetSelectionOwner(display_, selection) == request.requestor) {
                    Keep(selection);
                }
            }
        } else if (request.selection == manager_ && request.target == targets_) {
            const Atom offered[] = {targets_, saveTargets_};
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
        } else if (const auto text = kept_.find(request.selection); text != kept_.end()) {
            if (request.target == targets_) {
                const Atom offered[] = {targets_, utf8_, XA_STRING};
                XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 3);
            } else if (request.target == utf8_ || request.target == XA_STRING) {
                XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text->second.data()),
                                static_cast<int>(text->second.size()));
            } else {
                property = None;
            }
        } else {
            property = None;
        }
        // Sent last, since this event tells the requestor that the property is ready. After
        // SAVE_TARGETS it also means that Keep has finished reading, so the closing program need
        // not wait any longer. A property of None tells of a refusal.
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = property;
        reply.xselection.time = request.time;
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
    }

    // Reads the selection's text from its owner, which answers while it waits for this
    // manager, and offers it from here on.
    void Keep(Atom selection)
    {
        // An answer that came after an earlier timeout may have left its text in this property.
        XDeleteProperty(display_, window_, transfer_);
        XConvertSelection(display_, selection, utf8_, transfer_, window_, CurrentTime);
        XFlush(display_);
        // The text is read before ownership changes: once this window owned the selection, the
        // conversion would be asked of itself. On a refusal or a timeout the program stays the
        // owner and nothing is printed.
        const auto text = AwaitText(selection);
        if (!text) {
            return;
        }
        kept_[selection] = *text;
        XSetSelectionOwner(display_, selection, window_, CurrentTime);
        char* name = XGetAtomName(display_, selection);
        std::printf("kept %s\n", name);
        std::fflush(stdout);
        XFree(name);
    }

    // Takes only SelectionNotify events for this window from the queue; requests and clears stay
    // there for Run. The limit of three seconds keeps a program that does not answer from blocking
    // the manager for good.
    std::optional<std::string> AwaitText(Atom selection)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (;;) {
            XEvent event;
            if (XCheckTypedWindowEvent(display_, window_, SelectionNotify, &event) &&
                event.xselection.selection == selection) {
                return event.xselection.property == None ? std::nullopt : ReadTransfer();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            // The check above has already searched the events Xlib held and those waiting on the
            // connection, so poll sleeps until something new arrives. An unrelated event wakes it
            // early, and the time left is then worked out anew.
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

    // Reads at most 1 << 20 units of four bytes, which is 4 MiB, and deletes the property once it
    // is read to its end. A property whose format is not 8 gives an empty text, which Keep still
    // takes over; nullopt means there was no data to copy.
    std::optional<std::string> ReadTransfer()
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window_, transfer_, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) != Success ||
            data == nullptr) {
            return std::nullopt;
        }
        std::string text(reinterpret_cast<const char*>(data), format == 8 ? count : 0);
        XFree(data);
        return text;
    }

    Display* display_;
    Window window_;
    Atom manager_;
    Atom saveTargets_;
    Atom targets_;
    Atom utf8_;
    Atom transfer_;
    std::map<Atom, std::string> kept_;
};

} // namespace
} // namespace pellox

int main(int argc, char**)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: pellox-e2e-keep-selections\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pellox-e2e-keep-selections: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    pellox::Keeper keeper(display);
    if (!keeper.Start()) {
        std::fprintf(stderr, "pellox-e2e-keep-selections: another client owns CLIPBOARD_MANAGER\n");
        return 1;
    }
    std::puts("keeping");
    std::fflush(stdout);
    keeper.Run();
}
