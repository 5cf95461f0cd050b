# The desktops' own compositors, GNOME's mutter and KDE's KWin, headless on a socket of our
# own in the scenario's D-Bus session, with a keyboard on their seat and the clipboard read
# with wl-paste as any other program there reads it. Sourced after harness.sh.

: "${PELLOX_APP_ID:?the application id is not given}"

# The keys the scenarios press: the X keysym that mutter's remote desktop takes and the
# evdev code that KWin's fake input takes.
declare -rA KEYSYM=([Tab]=0xff09 [space]=0x0020 [Alt]=0xffe9 [F4]=0xffc1)
declare -rA KEYCODE=([Tab]=15 [space]=57 [Alt]=56 [F4]=62)

# Clipboard programs and the compositor's helpers reach the compositor, not an X display.
OnDesktop() {
    env -u DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/runtime" WAYLAND_DISPLAY=pellox-e2e "$@"
}

TypistReady() {
    IsRunningChild "$TYPIST_PID" || Fail "the remote keyboard ended: $(cat "$E2E_WORK/typist")"
    grep -qx typing "$E2E_WORK/typist"
}

DesktopSocket() {
    IsRunningChild "$DESKTOP_PID" || Fail "$DESKTOP ended before it opened its socket"
    test -S "$E2E_WORK/runtime/pellox-e2e"
}

# The remote desktop session that types on mutter's seat; it holds the seat's keyboard.
StartMutterKeyboard() {
    mkfifo "$E2E_WORK/chords"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/RemoteKeys.py" <"$E2E_WORK/chords" \
        >"$E2E_WORK/typist" 2>&1 &
    TYPIST_PID=$!
    exec 8>"$E2E_WORK/chords"
    WaitFor 10 "the remote keyboard on mutter's seat" TypistReady
}

# KWin lends its window list and fake input only to a program whose desktop entry asks for
# them. Its binary carries a file capability that a container's bounding set may lack, which
# fails the exec outright; a copy has none, and KWin runs the same without it.
StartKWin() {
    local panel
    panel=$(realpath "$PELLOX_E2E_KWIN_PANEL")
    mkdir -p "$E2E_WORK/share/applications" "$E2E_WORK/kwin-home"
    printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Panel" "NoDisplay=true" "Exec=$panel" \
        "X-KDE-Wayland-Interfaces=org_kde_plasma_window_management,org_kde_kwin_fake_input" \
        >"$E2E_WORK/share/applications/pellox-e2e-panel.desktop"
    # KWin 6 finds desktop entries only through the applications menu, which a desktop
    # brings: this one holds every entry.
    mkdir -p "$E2E_WORK/xdg/menus"
    printf '%s\n' '<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"' \
        '  "http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd">' \
        '<Menu><Name>Applications</Name><DefaultAppDirs/><Include><All/></Include></Menu>' \
        >"$E2E_WORK/xdg/menus/applications.menu"
    cp /usr/bin/kwin_wayland "$E2E_WORK/kwin_wayland"
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_MENU_PREFIX XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
        HOME="$E2E_WORK/kwin-home" XDG_CONFIG_HOME="$E2E_WORK/kwin-home/config" \
        XDG_CACHE_HOME="$E2E_WORK/kwin-home/cache" XDG_CONFIG_DIRS="$E2E_WORK/xdg:/etc/xdg" \
        XDG_DATA_DIRS="$E2E_WORK/share:/usr/share" \
        "$E2E_WORK/kwin_wayland" --virtual --no-lockscreen --socket pellox-e2e --width 1280 --height 800 \
        >"$E2E_WORK/desktop.log" 2>&1 &
    DESKTOP_PID=$!
}

# The window states that mutter logs name its windows W0, W1... in the order it meets them;
# mutter 48 (Debian 13) adds the title: W0 (Pellox).
MUTTER_WINDOW='W0( \(Pellox\))?'
StartMutter() {
    mkdir -p "$E2E_WORK/mutter-home"
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/runtime" HOME="$E2E_WORK/mutter-home" \
        XDG_CONFIG_HOME="$E2E_WORK/mutter-home/config" MUTTER_DEBUG=window-state,focus,window-ops \
        mutter --headless --wayland --no-x11 --virtual-monitor 1280x800 --wayland-display=pellox-e2e \
        >"$E2E_WORK/desktop.log" 2>&1 &
    DESKTOP_PID=$!
}

# StartDesktop mutter|kwin: the compositor, and from here on StartPellox starts pellox on it.
StartDesktop() {
    : "${DBUS_SESSION_BUS_ADDRESS:?the scenario runs outside a D-Bus session}"
    DESKTOP=$1
    mkdir -p "$E2E_WORK/runtime"
    chmod 700 "$E2E_WORK/runtime"
    case $DESKTOP in
    mutter) StartMutter ;;
    kwin) StartKWin ;;
    *) Fail "no desktop named $DESKTOP" ;;
    esac
    WaitFor 20 "$DESKTOP's socket" DesktopSocket
    [ "$DESKTOP" != mutter ] || StartMutterKeyboard
    PLATFORM=wayland
}

# Pellox's window as the desktop lists it: title, app id, whether it is the active window,
# and which of close, maximize and resize the desktop offers for it. KWin answers through its
# window list. Mutter lists its windows to no client, so its log tells that it showed and
# focused the first window it met and what it allows that window, and pellox's trace tells
# what that toplevel is called.
DesktopWindow() {
    case $DESKTOP in
    kwin) OnDesktop "$PELLOX_E2E_KWIN_PANEL" windows | grep -F "Pellox"$'\t' ;;
    mutter)
        local log="$E2E_WORK/desktop.log" traced state=inactive offered=()
        traced=$(MappedToplevel "$E2E_WORK/pellox.log") || return 1
        grep -qE "Showing window $MUTTER_WINDOW, .* placed: 1" "$log" || return 1
        # The last focus change says where the focus is now, the last reckoning what it allows.
        [ "$(grep -o 'Focus --> [^ ]*' "$log" | tail -n 1)" != "Focus --> W0" ] || state=active
        local features
        features=$(grep -E "Window $MUTTER_WINDOW decorated = " "$log" | tail -n 1)
        [[ $features != *"has_close = 1"* ]] || offered+=(close)
        [[ $features != *"has_maximize = 1"* ]] || offered+=(maximize)
        # Mutter resizes a window whose least size is not its greatest.
        [[ $(grep -E "Window $MUTTER_WINDOW fullscreen = " "$log" | tail -n 1) =~ min\ size\ ([0-9x]+)\ max\ size\ ([0-9x]+) ]] ||
            return 1
        [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] || offered+=(resize)
        printf '%s\t%s\t%s\n' "$(cut -f2,3 <<<"$traced")" "$state" "$(IFS=, && echo "${offered[*]}")"
        ;;
    esac
}

PelloxActive() {
    [ "$(DesktopWindow | cut -f1-3)" = "Pellox"$'\t'"$PELLOX_APP_ID"$'\t'"active" ]
}

# The fixed-size window may be closed and nothing else: Qt's own title bar on mutter draws a
# maximise button too, which the desktop then refuses.
ExpectCloseAlone() {
    local offered
    offered=$(DesktopWindow | cut -f4)
    [ "$offered" = close ] || Fail "$DESKTOP offers «$offered» for the window, not close alone"
}

# Pellox's toplevel holds the keyboard: the compositor sent its surface a keyboard enter
# that no leave has followed.
HoldsKeyboard() {
    local surface
    surface=$(MappedToplevel "$E2E_WORK/pellox.log" | cut -f1) || return 1
    grep -E "wl_keyboard[@#][0-9]+\.(enter\([0-9]+, |leave\([0-9]+, )$surface\b" "$E2E_WORK/pellox.log" |
        tail -n 1 | grep -q '\.enter('
}

# KWin's fake keyboard joins the seat only while it types, so there the active window is
# where the keys go; mutter's keyboard stays, and its enter shows in the trace.
PelloxFocused() {
    PelloxActive && { [ "$DESKTOP" != mutter ] || HoldsKeyboard; }
}

# FindDesktopWindow: the window mapped with its title and app id, active, with the keyboard.
FindDesktopWindow() {
    WaitFor 10 "$DESKTOP to show the window titled Pellox with the app id $PELLOX_APP_ID, active" PelloxActive
    WaitFor 5 "the keyboard on pellox's window" PelloxFocused
}

# PressChords CHORD...: each chord a key name or names joined by +, such as Alt+F4.
PressChords() {
    local chord key codes
    for chord in "$@"; do
        codes=()
        for key in ${chord//+/ }; do
            case $DESKTOP in
            mutter) codes+=("${KEYSYM[$key]}") ;;
            kwin) codes+=("${KEYCODE[$key]}") ;;
            esac
        done
        case $DESKTOP in
        mutter)
            local typed
            typed=$(grep -c -x typed "$E2E_WORK/typist") || true
            (IFS=+ && echo "${codes[*]}") >&8
            WaitFor 5 "the remote keyboard to type $chord" TypedMore "$typed"
            ;;
        kwin) (IFS=+ && OnDesktop "$PELLOX_E2E_KWIN_PANEL" keys "${codes[*]}") || Fail "KWin did not take $chord" ;;
        esac
        sleep 0.1
    done
}

TypedMore() { # COUNT
    [ "$(grep -c -x typed "$E2E_WORK/typist")" -gt "$1" ]
}

PasteReads() { # TEXT
    [ "$(OnDesktop timeout 3 wl-paste --no-newline 2>/dev/null)" = "$1" ]
}

PastedChanged() {
    local now
    now=$(OnDesktop timeout 3 wl-paste --no-newline 2>/dev/null) || return 1
    [ -n "$now" ] && [ "$now" != "$CLIPBOARD_SEEN" ] || return 1
    PASSWORD=$now
}

# Presses 生成 from the keyboard, as the first stop after the password field; wl-paste then
# reads a new password, which is PASSWORD. Without a clipboard manager of the desktop, mutter's
# wl-paste takes the keyboard for a moment with a window of its own, so the keys wait for it
# to come back.
GenerateFromKeyboard() {
    CLIPBOARD_SEEN=$(OnDesktop timeout 3 wl-paste --no-newline 2>/dev/null) || CLIPBOARD_SEEN=""
    WaitFor 5 "the keyboard back on pellox's window" PelloxFocused
    PressChords Tab space
    WaitFor 5 "a new password that wl-paste reads after 生成" PastedChanged
    Step "generated «$PASSWORD»"
}

PelloxGone() {
    case $DESKTOP in
    kwin) ! OnDesktop "$PELLOX_E2E_KWIN_PANEL" windows | grep -qF "Pellox"$'\t' ;;
    mutter) grep -qE "unmanaging $MUTTER_WINDOW\$" "$E2E_WORK/desktop.log" ;;
    esac
}

# Closes the window with the desktop's own close keys, Alt+F4, and waits until the desktop
# no longer has it. Pellox may stay, windowless: it is CLOSED_PID from here on.
CloseFromKeyboard() {
    WaitFor 5 "the keyboard back on pellox's window" PelloxFocused
    PressChords Alt+F4
    CLOSED_PID=$PELLOX_PID
    PELLOX_PID=""
    WaitFor 5 "$DESKTOP to let the window go after Alt+F4" PelloxGone
}

# PasteElsewhere TEXT: another program copies TEXT with wl-copy, which serves it until it ends.
# Until its trace shows the copy made, no wl-paste runs: on mutter either one takes the
# keyboard with a window of its own, and a copy made without the keyboard is refused.
PasteElsewhere() {
    [ -z "$TAKER_PID" ] || StopProcess "$TAKER_PID"
    # Started from here, not through a function, so that $! is wl-copy itself.
    env -u DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/runtime" WAYLAND_DISPLAY=pellox-e2e WAYLAND_DEBUG=1 \
        wl-copy --foreground "$1" >"$E2E_WORK/wl-copy.log" 2>&1 &
    TAKER_PID=$!
    WaitFor 5 "wl-copy to copy «$1»" grep -q -- '-> .*\.set_selection(' "$E2E_WORK/wl-copy.log"
    WaitFor 5 "«$1» from wl-copy on the clipboard" PasteReads "$1"
}
