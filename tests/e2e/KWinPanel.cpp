// What a Plasma panel and a person at the keyboard do under KWin, through KWin's own window
// list and its fake input device: list the mapped windows, close one as the task manager's
// close does, press keys. KWin offers both to a program whose desktop entry asks for them.
// Usage: pellox-e2e-kwin-panel windows              one line per window: title, app id, active or
//                                                    inactive, and what KWin offers to do with it
//        pellox-e2e-kwin-panel close TITLE           closes the windows titled TITLE
//        pellox-e2e-kwin-panel keys KEYCODE...       presses and lets go each evdev key code,
//                                                    a+b holding a while b is pressed

#include "fake-input-client-protocol.h"
#include "plasma-window-management-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pellox {
namespace {

struct Window {
    org_kde_plasma_window* proxy = nullptr;
    std::string title;
    std::string appId;
    uint32_t state = 0;
    bool complete = false;
};

struct Desk {
    org_kde_plasma_window_management* windows = nullptr;
    org_kde_kwin_fake_input* input = nullptr;
    std::vector<std::unique_ptr<Window>> known;
};

// Every event of the window list goes through one dispatcher, so that events added in
// later versions of the protocol need no listener slots here.
int OnWindowEvent(const void*, void* target, uint32_t, const wl_message* message, wl_argument* args)
{
    auto* window = static_cast<Window*>(wl_proxy_get_user_data(static_cast<wl_proxy*>(target)));
    const std::string_view name = message->name;
    if (name == "title_changed") {
        window->title = args[0].s;
    } else if (name == "app_id_changed") {
        window->appId = args[0].s;
    } else if (name == "state_changed") {
        window->state = args[0].u;
    } else if (name == "initial_state") {
        window->complete = true;
    }
    return 0;
}

int OnListEvent(const void*, void* target, uint32_t, const wl_message* message, wl_argument* args)
{
    auto* desk = static_cast<Desk*>(wl_proxy_get_user_data(static_cast<wl_proxy*>(target)));
    if (std::string_view(message->name) != "window_with_uuid") {
        return 0;
    }
    auto window = std::make_unique<Window>();
    window->proxy = org_kde_plasma_window_management_get_window_by_uuid(desk->windows, args[1].s);
    wl_proxy_add_dispatcher(reinterpret_cast<wl_proxy*>(window->proxy), OnWindowEvent, nullptr, window.get());
    desk->known.push_back(std::move(window));
    return 0;
}

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* desk = static_cast<Desk*>(data);
    if (std::strcmp(interface, org_kde_plasma_window_management_interface.name) == 0 && version >= 13) {
        desk->windows = static_cast<org_kde_plasma_window_management*>(
            wl_registry_bind(registry, name, &org_kde_plasma_window_management_interface, 13));
        wl_proxy_add_dispatcher(reinterpret_cast<wl_proxy*>(desk->windows), OnListEvent, nullptr, desk);
    } else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        desk->input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemoved};

// Waits until every listed window has sent its whole first state.
bool ReadWindows(wl_display* display, Desk& desk)
{
    for (int round = 0; round < 100; ++round) {
        if (wl_display_roundtrip(display) < 0) {
            return false;
        }
        bool complete = true;
        for (const auto& window : desk.known) {
            complete = complete && window->complete;
        }
        if (complete) {
            return true;
        }
    }
    return false;
}

// The actions that a window's title bar and menu may offer, as KWin allows them.
std::string Offered(uint32_t state)
{
    struct Action {
        uint32_t flag;
        const char* name;
    };
    constexpr Action actions[] = {{ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_CLOSEABLE, "close"},
                                  {ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MAXIMIZABLE, "maximize"},
                                  {ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_RESIZABLE, "resize"}};
    std::string offered;
    for (const Action& action : actions) {
        if ((state & action.flag) != 0) {
            if (!offered.empty()) {
                offered += ',';
            }
            offered += action.name;
        }
    }
    return offered;
}

int ListWindows(wl_display* display, Desk& desk)
{
    if (!ReadWindows(display, desk)) {
        std::fprintf(stderr, "pellox-e2e-kwin-panel: the window list did not arrive\n");
        return 2;
    }
    for (const auto& window : desk.known) {
        const bool active = (window->state & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE) != 0;
        std::printf("%s\t%s\t%s\t%s\n", window->title.c_str(), window->appId.c_str(),
                    active ? "active" : "inactive", Offered(window->state).c_str());
    }
    return 0;
}

int CloseWindows(wl_display* display, Desk& desk, std::string_view title)
{
    if (!ReadWindows(display, desk)) {
        std::fprintf(stderr, "pellox-e2e-kwin-panel: the window list did not arrive\n");
        return 2;
    }
    int closed = 0;
    for (const auto& window : desk.known) {
        if (window->title == title) {
            org_kde_plasma_window_close(window->proxy);
            ++closed;
        }
    }
    if (closed == 0) {
        std::fprintf(stderr, "pellox-e2e-kwin-panel: no window titled %s\n", std::string(title).c_str());
        return 3;
    }
    return wl_display_roundtrip(display) < 0 ? 2 : 0;
}

// KEYCODE or HELD+KEYCODE: pressed in order, let go in reverse.
int PressKeys(wl_display* display, Desk& desk, char** chords, int count)
{
    org_kde_kwin_fake_input_authenticate(desk.input, "pellox end-to-end tests", "types as a person does");
    for (int i = 0; i < count; ++i) {
        std::vector<uint32_t> keys;
        for (char* part = chords[i]; *part != '\0';) {
            char* end = nullptr;
            const unsigned long code = std::strtoul(part, &end, 10);
            if (end == part || (*end != '\0' && *end != '+')) {
                std::fprintf(stderr, "pellox-e2e-kwin-panel: not a key code: %s\n", chords[i]);
                return 64;
            }
            keys.push_back(static_cast<uint32_t>(code));
            part = *end == '+' ? end + 1 : end;
        }
        for (const uint32_t key : keys) {
            org_kde_kwin_fake_input_keyboard_key(desk.input, key, WL_KEYBOARD_KEY_STATE_PRESSED);
        }
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            org_kde_kwin_fake_input_keyboard_key(desk.input, *key, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
        if (wl_display_roundtrip(display) < 0) {
            return 2;
        }
    }
    return 0;
}

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    const std::string_view command = argc >= 2 ? argv[1] : "";
    if (!((command == "windows" && argc == 2) || (command == "close" && argc == 3) ||
          (command == "keys" && argc >= 3))) {
        std::fprintf(stderr, "usage: pellox-e2e-kwin-panel windows | close TITLE | keys KEYCODE...\n");
        return 64;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pellox-e2e-kwin-panel: cannot connect to the Wayland display\n");
        return 2;
    }
    pellox::Desk desk;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &pellox::RegistryListener, &desk);
    wl_display_roundtrip(display);
    int status = 0;
    if (command == "keys") {
        if (desk.input == nullptr) {
            std::fprintf(stderr, "pellox-e2e-kwin-panel: KWin offers no fake input device to this program\n");
            status = 3;
        } else {
            status = pellox::PressKeys(display, desk, argv + 2, argc - 2);
        }
    } else if (desk.windows == nullptr) {
        std::fprintf(stderr, "pellox-e2e-kwin-panel: KWin offers no window list to this program\n");
        status = 3;
    } else if (command == "windows") {
        status = pellox::ListWindows(display, desk);
    } else {
        status = pellox::CloseWindows(display, desk, argv[2]);
    }
    wl_display_disconnect(display);
    return status;
}
