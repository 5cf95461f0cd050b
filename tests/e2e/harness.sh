# Drives the installed pellox on a private Xvfb display (or a headless weston) the way a person does:
# find the window, click, type, read the clipboard, close it, read the saved file,
# copy something else so that a closed pellox lets its password go.
# Sourced by each scenario; ctest passes the programs in the environment:
#   PELLOX_E2E_PROGRAM    the installed bin/pellox
#   PELLOX_E2E_CLOSE      the helper that sends WM_DELETE_WINDOW
#   PELLOX_E2E_BELL       the helper that waits for the X bell
#   PELLOX_E2E_KEEPER     the stand-in clipboard manager (only where a scenario starts one)
#   PELLOX_E2E_LAYOUT     the dump of the window's layout table
#   PELLOX_E2E_STORED_NAMES  the list of the stored values' names, and a first run's texts
#   PELLOX_E2E_KWIN_PANEL KWin's window list and keyboard (only under KWin)
#   PELLOX_APP_ID         the application id of the desktop entry
#   PELLOX_E2E_ARTIFACTS  where screenshots go
# Every wait polls with a deadline; the EXIT trap stops every process started here.

set -euo pipefail

: "${PELLOX_E2E_PROGRAM:?the installed pellox is not given}"
: "${PELLOX_E2E_CLOSE:?the close helper is not given}"
: "${PELLOX_E2E_BELL:?the bell helper is not given}"
: "${PELLOX_E2E_ARTIFACTS:?the artifact folder is not given}"
: "${PELLOX_E2E_LAYOUT:?the layout dump is not given}"
: "${PELLOX_E2E_STORED_NAMES:?the list of stored names is not given}"

# The stored values in the order they are written.
mapfile -t SETTING_NAMES < <("$PELLOX_E2E_STORED_NAMES")
[ "${#SETTING_NAMES[@]}" -gt 0 ] || { echo "FAIL: $PELLOX_E2E_STORED_NAMES listed no stored values" >&2; exit 1; }
readonly SETTING_NAMES
mapfile -t FIRST_RUN_TEXTS < <("$PELLOX_E2E_STORED_NAMES" --first-run)
[ "${#FIRST_RUN_TEXTS[@]}" -eq "${#SETTING_NAMES[@]}" ] ||
    { echo "FAIL: $PELLOX_E2E_STORED_NAMES --first-run gave no text for every stored value" >&2; exit 1; }
readonly FIRST_RUN_TEXTS

# FirstRunWith NAME=TEXT...: every stored value as NAME=TEXT, one a line, with the text that a
# first run saves unless it is given here.
FirstRunWith() {
    local pair line
    for pair in "$@"; do
        printf '%s\n' "${SETTING_NAMES[@]}" | grep -qx -- "${pair%%=*}" ||
            { echo "FAIL: ${pair%%=*} is not a stored value" >&2; return 1; }
    done
    for line in "${FIRST_RUN_TEXTS[@]}"; do
        for pair in "$@"; do
            [ "${pair%%=*}" != "${line%%=*}" ] || line=$pair
        done
        printf '%s\n' "$line"
    done
}

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/pellox-e2e.XXXXXX")
XVFB_PID=""
WESTON_PID=""
# mutter or kwin after StartDesktop, with what types on its seat.
DESKTOP=""
DESKTOP_PID=""
TYPIST_PID=""
DISPLAY_UP=""
# The Qt platform that StartPellox asks for; StartWayland makes it wayland.
PLATFORM=xcb
PELLOX_PID=""
# A pellox whose window was closed; it may still run, serving its password.
CLOSED_PID=""
# The xclip that holds the clipboard after TakeClipboard.
TAKER_PID=""
LISTENER_PID=""
KEEPER_PID=""
A11Y_BUS_PID=""
WINDOW=""
PASSWORD=""
CLIPBOARD_SEEN=""

# IsRunningChild PID: PID is a process that this shell started in the background and
# that still runs. Only such a pid is ever signalled: an empty or garbled one, 0 or -1
# (every process the caller may signal, which as root is nearly all), another
# program's process, or a child that already ended and whose pid may since belong to
# a stranger, is never in this shell's list of running jobs.
IsRunningChild() {
    local pid=$1 ours
    for ours in $(jobs -rp); do
        [ "$ours" = "$pid" ] && return 0
    done
    return 1
}

StopProcess() { # pid
    local pid=$1 i
    IsRunningChild "$pid" || { wait "$pid" 2>/dev/null || true; return 0; }
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do
        IsRunningChild "$pid" || break
        sleep 0.05
    done
    if IsRunningChild "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

Cleanup() {
    local status=$?
    [ -z "$LISTENER_PID" ] || StopProcess "$LISTENER_PID"
    [ -z "$A11Y_BUS_PID" ] || StopProcess "$A11Y_BUS_PID"
    [ -z "$PELLOX_PID" ] || StopProcess "$PELLOX_PID"
    [ -z "$CLOSED_PID" ] || StopProcess "$CLOSED_PID"
    [ -z "$TAKER_PID" ] || StopProcess "$TAKER_PID"
    [ -z "$KEEPER_PID" ] || StopProcess "$KEEPER_PID"
    [ -z "$XVFB_PID" ] || StopProcess "$XVFB_PID"
    [ -z "$WESTON_PID" ] || StopProcess "$WESTON_PID"
    [ -z "$TYPIST_PID" ] || StopProcess "$TYPIST_PID"
    [ -z "$DESKTOP_PID" ] || StopProcess "$DESKTOP_PID"
    rm -rf "$E2E_WORK"
    exit "$status"
}
trap Cleanup EXIT
trap 'exit 130' INT TERM HUP

Fail() {
    echo "FAIL: $*" >&2
    if [ -z "$DISPLAY_UP" ] && [ -s "$E2E_WORK/xvfb.log" ]; then
        echo "--- Xvfb output (last lines)" >&2
        tail -n 30 "$E2E_WORK/xvfb.log" >&2
    fi
    if [ -s "$E2E_WORK/weston.log" ]; then
        echo "--- weston log (last lines)" >&2
        tail -n 15 "$E2E_WORK/weston.log" >&2
    fi
    if [ -s "$E2E_WORK/desktop.log" ]; then
        echo "--- $DESKTOP log (last lines)" >&2
        tail -n 15 "$E2E_WORK/desktop.log" >&2
    fi
    if [ -s "$E2E_WORK/pellox.log" ]; then
        echo "--- pellox output (last lines)" >&2
        tail -n 30 "$E2E_WORK/pellox.log" >&2
    fi
    exit 1
}

Step() { echo "--- $*"; }

# The client-area rectangles (left top width height) of the controls that the scenarios
# click, as the window's layout table has them.
E2E_LAYOUT=$("$PELLOX_E2E_LAYOUT") || Fail "the layout dump $PELLOX_E2E_LAYOUT did not run"
readonly E2E_LAYOUT
PlaceOf() { # NAME
    awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' <<<"$E2E_LAYOUT" ||
        Fail "the layout has no control named $1"
}
TXT_PASSWORD=$(PlaceOf txtPassword)
CMD_MAKE=$(PlaceOf cmdMake)
NUM_FIX=$(PlaceOf numFix)
CHK_KIND1=$(PlaceOf chkKind1)
CHK_KIND2=$(PlaceOf chkKind2)
OPT_CASE1=$(PlaceOf optCase1)
OPT_CASE2=$(PlaceOf optCase2)
OPT_CASE3=$(PlaceOf optCase3)
readonly TXT_PASSWORD CMD_MAKE NUM_FIX CHK_KIND1 CHK_KIND2 OPT_CASE1 OPT_CASE2 OPT_CASE3

# WaitFor SECONDS WHAT COMMAND...: polls COMMAND every 50 ms; fails after SECONDS.
# While pellox should be running, its early end fails at once with its output.
WaitFor() {
    local seconds=$1 what=$2 tries
    shift 2
    for ((tries = seconds * 20; tries > 0; tries--)); do
        "$@" && return 0
        if [ -n "$PELLOX_PID" ] && ! IsRunningChild "$PELLOX_PID"; then
            local status=0
            wait "$PELLOX_PID" || status=$?
            PELLOX_PID=""
            Fail "pellox ended (exit status $status) while waiting for $what"
        fi
        sleep 0.05
    done
    Fail "timed out after ${seconds}s waiting for $what"
}

XvfbReported() {
    IsRunningChild "$XVFB_PID" || Fail "Xvfb ended before it reported a display"
    test -s "$E2E_WORK/display"
}

# StartDisplay [WIDTHxHEIGHT]: a display of our own (1024x768 unless given), with a
# cookie, so no other client can drive it. The server reports its display number itself
# (-displayfd), so two tests never race for one; -noreset keeps it up when the last
# client leaves.
StartDisplay() {
    local size=${1:-1024x768} cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    : >"$E2E_WORK/server.auth"
    : >"$E2E_WORK/client.auth"
    # The server loads every cookie of its file, whatever display it is listed under.
    xauth -q -f "$E2E_WORK/server.auth" add :0 . "$cookie"
    Xvfb -displayfd 9 -auth "$E2E_WORK/server.auth" -noreset -nolisten tcp \
        -screen 0 "${size}x24" 9>"$E2E_WORK/display" 2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    WaitFor 10 "Xvfb to report its display" XvfbReported
    local number
    number=$(tr -dc 0-9 <"$E2E_WORK/display")
    xauth -q -f "$E2E_WORK/client.auth" add ":$number" . "$cookie"
    export DISPLAY=":$number" XAUTHORITY="$E2E_WORK/client.auth"
    WaitFor 5 "the display $DISPLAY to accept clients" xdpyinfo -queryExtensions >/dev/null 2>&1
    DISPLAY_UP=1
}

# Asked without starting it, so that the session does not start a second one itself.
A11yBusUp() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# The accessibility bus of the D-Bus session that the scenario runs in, as a desktop
# starts it for screen readers; pellox then offers its tree without a desktop's setting.
StartAccessibilityBus() {
    : "${DBUS_SESSION_BUS_ADDRESS:?the scenario runs outside a D-Bus session}"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/a11y.log" 2>&1 &
    A11Y_BUS_PID=$!
    WaitFor 10 "the accessibility bus" A11yBusUp
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# A Wayland compositor of our own: weston without a screen or input devices, on a
# socket in the runtime folder that pellox gets. From here on StartPellox starts pellox
# as a native Wayland client, with the protocol traced into its log.
StartWayland() {
    mkdir -p "$E2E_WORK/runtime"
    chmod 700 "$E2E_WORK/runtime"
    XDG_RUNTIME_DIR="$E2E_WORK/runtime" weston --backend=headless-backend.so --socket=pellox-e2e \
        --idle-time=0 --log="$E2E_WORK/weston.log" >/dev/null 2>&1 &
    WESTON_PID=$!
    WaitFor 10 "weston's socket" test -S "$E2E_WORK/runtime/pellox-e2e"
    PLATFORM=wayland
}

# MappedToplevel TRACE: from pellox's protocol trace, the first toplevel that the compositor
# maps, which is when its surface has acknowledged a configure and then committed a buffer.
# Prints its surface, title and app id, tab-separated; fails while none is mapped. The trace
# names an object name@id up to libwayland 1.22 and name#id from 1.23 on (Debian 13).
MappedToplevel() {
    awk '
        function Quoted(text) { sub(/^[^"]*"/, "", text); sub(/"\).*$/, "", text); return text }
        function Id(text, kind) { match(text, kind "[@#][0-9]+"); return substr(text, RSTART, RLENGTH) }
        /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ { surfaceOf[Id($0, "xdg_surface")] = Id($0, "wl_surface") }
        /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
            top = Id($0, "xdg_toplevel")
            topOf[surfaceOf[Id($0, "xdg_surface")]] = top
            xdgOf[top] = Id($0, "xdg_surface")
        }
        /-> xdg_toplevel[@#][0-9]+\.set_title\(/ { title[Id($0, "xdg_toplevel")] = Quoted($0) }
        /-> xdg_toplevel[@#][0-9]+\.set_app_id\(/ { appId[Id($0, "xdg_toplevel")] = Quoted($0) }
        /-> xdg_surface[@#][0-9]+\.ack_configure\(/ { acked[Id($0, "xdg_surface")] = 1 }
        /-> wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]/ {
            surface = Id($0, "wl_surface")
            if ((surface in topOf) && acked[xdgOf[topOf[surface]]]) attached[surface] = 1
        }
        /-> wl_surface[@#][0-9]+\.commit\(\)/ {
            surface = Id($0, "wl_surface")
            if (attached[surface]) {
                top = topOf[surface]
                printf "%s\t%s\t%s\n", surface, title[top], appId[top]
                mapped = 1
                exit
            }
        }
        END { exit !mapped }' "$1"
}

# PrepareSettings LINE...: the per-user settings file holding the [Pellox] lines given.
PrepareSettings() {
    mkdir -p "$E2E_WORK/config"
    { echo "[Pellox]"; printf '%s\n' "$@"; } >"$E2E_WORK/config/Harvane.ini"
}

# Starts the installed program in a fresh per-user world: its own home, config and
# runtime folders, a UTF-8 locale, and the X platform (or Wayland after StartWayland)
# rather than the test default.
StartPellox() {
    mkdir -p "$E2E_WORK/config" "$E2E_WORK/home" "$E2E_WORK/runtime"
    chmod 700 "$E2E_WORK/runtime"
    [ -x "$PELLOX_E2E_PROGRAM" ] || Fail "no installed program at $PELLOX_E2E_PROGRAM"
    local platform=(QT_QPA_PLATFORM=xcb)
    # Without an X display it cannot fall back to XWayland.
    [ "$PLATFORM" = xcb ] ||
        platform=(-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pellox-e2e WAYLAND_DEBUG=1)
    env -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE -u WAYLAND_DISPLAY \
        "${platform[@]}" LANG=C.UTF-8 HOME="$E2E_WORK/home" \
        XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
        "$PELLOX_E2E_PROGRAM" >"$E2E_WORK/pellox.log" 2>&1 &
    PELLOX_PID=$!
}

OneVisibleWindow() {
    local found
    found=$(xdotool search --onlyvisible --name '^Pellox$' 2>/dev/null) || return 1
    [ "$(wc -l <<<"$found")" -eq 1 ] || return 1
    WINDOW=$found
}

HasInputFocus() {
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$WINDOW" ]
}

# The window on screen and holding the keyboard focus. There is no window manager to
# hand the focus out, so the focus shows that the program asked for activation
# itself, and with it the stored choices are loaded before the first click.
FindWindow() {
    WaitFor 10 "a visible window named Pellox" OneVisibleWindow
    WaitFor 5 "the Pellox window to take the keyboard focus" HasInputFocus
}

# ClickControl LEFT TOP WIDTH HEIGHT: a left click in the middle of a client-area rectangle.
ClickControl() {
    xdotool mousemove --window "$WINDOW" $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}

# ClickCheckBox LEFT TOP WIDTH HEIGHT: a click on the box's indicator at its left end.
ClickCheckBox() {
    ClickInto "$@" 7
}

# ClickInto LEFT TOP WIDTH HEIGHT X: a left click X pixels into a client-area
# rectangle, at its middle height.
ClickInto() {
    xdotool mousemove --window "$WINDOW" $(($1 + $5)) $(($2 + $4 / 2)) click 1
}

# The keys go to the focused window, as from a keyboard.
PressKeys() { xdotool key --delay 30 "$@"; }
TypeText() { xdotool type --delay 30 "$1"; }

ReadClipboard() { # [TARGET]
    timeout 3 xclip -o -selection clipboard ${1:+-t "$1"} 2>/dev/null
}

# Passwords hold no line break, so the command substitution keeps them whole.
ClipboardChanged() {
    local now
    now=$(ReadClipboard) || return 1
    [ -n "$now" ] && [ "$now" != "$CLIPBOARD_SEEN" ] || return 1
    PASSWORD=$now
}

# Presses 生成 and waits for the new password on the clipboard; sets PASSWORD. The clipboard is
# read until it serves the new text, however long a busy machine takes (under Wine each read
# goes through Wine's clipboard, which seconds can pass before it answers): the bound only ends
# a test whose password never comes.
Generate() {
    CLIPBOARD_SEEN=$(ReadClipboard) || CLIPBOARD_SEEN=""
    ClickControl $CMD_MAKE
    WaitFor 120 "a new password on the clipboard after 生成" ClipboardChanged
    if [ "${#PASSWORD}" -le 40 ]; then
        Step "generated «$PASSWORD»"
    else
        Step "generated ${#PASSWORD} characters «${PASSWORD:0:40}…»"
    fi
}

# ExpectBellOn WHAT COMMAND...: the X bell rings within 5 s of COMMAND.
ExpectBellOn() {
    local what=$1
    shift
    "$PELLOX_E2E_BELL" 5000 >"$E2E_WORK/bell" &
    LISTENER_PID=$!
    WaitFor 5 "the bell listener" grep -qx listening "$E2E_WORK/bell"
    "$@"
    local status=0
    wait "$LISTENER_PID" || status=$?
    LISTENER_PID=""
    [ "$status" -eq 0 ] || Fail "no bell within 5s after $what"
}

ExpectLength() { # N
    [ "${#PASSWORD}" -eq "$1" ] || Fail "password «$PASSWORD» has ${#PASSWORD} characters, not $1"
}

# Presses 生成 and expects what the first-run choices give: 8 letters and digits.
GenerateFirstRunPassword() {
    Generate
    ExpectLength 8
    [[ $PASSWORD =~ ^[A-Za-z0-9]+$ ]] || Fail "password «$PASSWORD» is not letters and digits only"
}

ExpectCharsFrom() { # POOL DESCRIPTION
    local i c
    for ((i = 0; i < ${#PASSWORD}; i++)); do
        c=${PASSWORD:i:1}
        [[ $1 == *"$c"* ]] || Fail "password «$PASSWORD» holds «$c», which is not among $2"
    done
}

ExpectSomeCharFrom() { # POOL DESCRIPTION
    local i
    for ((i = 0; i < ${#PASSWORD}; i++)); do
        [[ $1 == *"${PASSWORD:i:1}"* ]] && return 0
    done
    Fail "password «$PASSWORD» holds none of $2"
}

# Closes the window through WM_DELETE_WINDOW, as a window manager's close box does,
# and waits for the window to go. The program may stay, windowless, while the
# password it put on the clipboard is there: it is CLOSED_PID from here on.
RequestClose() {
    "$PELLOX_E2E_CLOSE" "$WINDOW" || Fail "the close request did not reach the window"
    CLOSED_PID=$PELLOX_PID
    PELLOX_PID=""
    WaitFor 5 "the Pellox window to go after the close" WindowGone
}

WindowGone() {
    ! xdotool search --onlyvisible --name '^Pellox$' 2>/dev/null | grep -qx "$WINDOW"
}

# ExpectEnded SECONDS AFTER-WHAT: the closed pellox ends by itself within SECONDS,
# with status 0.
ExpectEnded() {
    local tries
    for ((tries = $1 * 20; tries > 0; tries--)); do
        IsRunningChild "$CLOSED_PID" || break
        sleep 0.05
    done
    ! IsRunningChild "$CLOSED_PID" || Fail "pellox still runs $1s after $2"
    local status=0
    wait "$CLOSED_PID" || status=$?
    CLOSED_PID=""
    [ "$status" -eq 0 ] || Fail "pellox ended with exit status $status after $2"
}

ExpectServing() {
    IsRunningChild "$CLOSED_PID" || Fail "pellox ended at the close while its password was on the clipboard"
}

ClipboardReads() { # TEXT
    [ "$(ReadClipboard)" = "$1" ]
}

# TakeClipboard TEXT: another program copies TEXT, as a person copying elsewhere does.
TakeClipboard() {
    [ -z "$TAKER_PID" ] || StopProcess "$TAKER_PID"
    # In the foreground xclip serves until someone else copies; the EXIT trap ends it. It
    # reads a file rather than a pipe, so that $! is xclip itself, a job of this shell.
    printf %s "$1" >"$E2E_WORK/taken"
    xclip -quiet -selection clipboard -i "$E2E_WORK/taken" >>"$E2E_WORK/xclip.log" 2>&1 &
    TAKER_PID=$!
    WaitFor 5 "«$1» from another program on the clipboard" ClipboardReads "$1"
}

ReadPrimary() {
    timeout 3 xclip -o -selection primary 2>/dev/null
}

PrimaryReads() { # TEXT
    [ "$(ReadPrimary)" = "$1" ]
}

# SelectPassword: drags the mouse across the password field, as a person selects its text;
# on X11 the selection becomes the PRIMARY selection.
SelectPassword() {
    local left top width height
    read -r left top width height <<<"$TXT_PASSWORD"
    xdotool mousemove --window "$WINDOW" $((left + 2)) $((top + height / 2)) mousedown 1 \
        mousemove --window "$WINDOW" $((left + width - 2)) $((top + height / 2)) mouseup 1
}

# A clipboard manager of the kind that keeps both selections: what a program still owns
# when it ends, it takes over and goes on offering. Runs until the scenario stops it or ends.
StartSelectionKeeper() {
    : "${PELLOX_E2E_KEEPER:?the stand-in clipboard manager is not given}"
    "$PELLOX_E2E_KEEPER" >"$E2E_WORK/keeper" 2>&1 &
    KEEPER_PID=$!
    WaitFor 5 "the stand-in clipboard manager" grep -qx keeping "$E2E_WORK/keeper"
}

# Closes the window and waits for the program to end with status 0. When it stays to
# serve its password, another program's copy lets it go, as it would on a desktop.
ClosePellox() {
    RequestClose
    if IsRunningChild "$CLOSED_PID"; then
        TakeClipboard "copied elsewhere"
    fi
    ExpectEnded 5 "its window was closed"
}

BOX=""
# A dialog captioned Pellox beside the main window; sets BOX.
ErrorBoxShown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Pellox$' 2>/dev/null); do
        [ "$id" != "$WINDOW" ] || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
            continue
        BOX=$id
        return 0
    done
    return 1
}

# Closes the window when its save is to fail: the error box comes up (it is BOX).
CloseIntoErrorBox() {
    "$PELLOX_E2E_CLOSE" "$WINDOW" || Fail "the close request did not reach the window"
    WaitFor 10 "the error box after the close" ErrorBoxShown
}

BoxGone() { ! xwininfo -id "$BOX" 2>/dev/null | grep -q 'IsViewable'; }

# Closes the error box, as its OK button does; the window stays open and the program runs.
DismissErrorBox() {
    "$PELLOX_E2E_CLOSE" "$BOX" || Fail "the close request did not reach the error box"
    WaitFor 5 "the error box to go" BoxGone
    OneVisibleWindow || Fail "the Pellox window did not stay open after the failed save"
    IsRunningChild "$PELLOX_PID" || Fail "pellox ended after the failed save"
}

# SavedValue NAME: the text of NAME in the [Pellox] section of the settings file.
SavedValue() {
    awk -v want="$1" '
        /^\[/ { inside = ($0 == "[Pellox]"); next }
        inside && index($0, want "=") == 1 { print substr($0, length(want) + 2); found = 1 }
        END { exit !found }' "$E2E_WORK/config/Harvane.ini"
}

SavedNames() {
    awk -F= '/^\[/ { inside = ($0 == "[Pellox]"); next } inside && /=/ && !/^[ \t]*[;#]/ { print $1 }' \
        "$E2E_WORK/config/Harvane.ini"
}

# ExpectSaved NAME=TEXT...: the settings file holds exactly the stored values, with
# these texts for the names given.
ExpectSaved() {
    local file="$E2E_WORK/config/Harvane.ini"
    [ -f "$file" ] || Fail "closing wrote no settings file at \$XDG_CONFIG_HOME/Harvane.ini"
    local names all
    names=$(SavedNames | sort | tr '\n' ' ')
    all=$(printf '%s\n' "${SETTING_NAMES[@]}" | sort | tr '\n' ' ')
    [ "$names" = "$all" ] ||
        Fail "the [Pellox] section holds «$names», not the stored values «$all»:"$'\n'"$(cat "$file")"
    local pair text
    for pair in "$@"; do
        text=$(SavedValue "${pair%%=*}") || Fail "no ${pair%%=*} saved"
        [ "$text" = "${pair#*=}" ] ||
            Fail "${pair%%=*} saved as «$text», expected «${pair#*=}»"
    done
}

# Screenshot NAME: the window's picture as NAME.png among the test artifacts.
Screenshot() {
    mkdir -p "$PELLOX_E2E_ARTIFACTS"
    local file="$PELLOX_E2E_ARTIFACTS/$1.png"
    import -silent -window "$WINDOW" "$file" || Fail "import could not take the screenshot"
    Step "screenshot $file ($(identify -format '%wx%h' "$file"))"
}

readonly CONTRAST_PROBE="$(dirname "${BASH_SOURCE[0]}")/Contrast.py"
# The WCAG contrast ratio that text needs against its background.
readonly READABLE_RATIO=4.5
# What ExpectReadableText found below READABLE_RATIO; ExpectNoneUnreadable fails on it, so that
# one run tells every scheme that a scenario measures.
UNREADABLE=()

# ExpectReadable NAME SCHEME INSET: the text of the control NAME (its rectangle in the layout,
# less INSET pixels of frame) against its background in the screenshot scheme-SCHEME.
ExpectReadable() {
    local name=$1 scheme=$2 inset=$3 measured ratio text background
    measured=$(convert "$PELLOX_E2E_ARTIFACTS/scheme-$scheme.png" ppm:- |
        /usr/bin/python3 "$CONTRAST_PROBE" $(PlaceOf "$name") "$inset") || Fail "no contrast measured for $name"
    read -r ratio text background <<<"$measured"
    Step "$scheme: $name $ratio:1 ($text on $background)"
    awk -v r="$ratio" -v w="$READABLE_RATIO" 'BEGIN { exit !(r >= w) }' ||
        UNREADABLE+=("under $scheme the text of $name stands $ratio:1 from its background ($text on $background), below $READABLE_RATIO:1")
}

# ExpectReadableText SCHEME: a screenshot scheme-SCHEME of the window with a password shown,
# in which the password's label, the password and the fixed length read.
ExpectReadableText() {
    Screenshot "scheme-$1"
    ExpectReadable lblPasswd "$1" 0
    ExpectReadable txtPassword "$1" 4
    ExpectReadable numFix "$1" 4
}

ExpectNoneUnreadable() {
    [ ${#UNREADABLE[@]} -eq 0 ] || Fail "$(printf '%s\n' "${UNREADABLE[@]}")"
}
