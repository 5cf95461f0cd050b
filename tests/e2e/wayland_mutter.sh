#!/usr/bin/env bash
# Under GNOME's compositor, mutter, headless with a keyboard of its own: pellox maps a toplevel
# titled "Pellox" with the desktop entry's app id; 生成, pressed as a screen reader does, puts
# the password where wl-paste reads it; after Alt+F4 closes the window wl-paste still reads
# it, and another program's copy ends pellox.
if [ -z "${PELLOX_E2E_SESSION:-}" ]; then
    export PELLOX_E2E_SESSION=1
    exec timeout 50 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"

readonly APP_ID=org.pellox.Pellox
# The evdev codes of the left Alt key and F4.
readonly ALT_F4="56 62"

WaylandClipboard() { # wl-paste or wl-copy, and their arguments
    env -u DISPLAY WAYLAND_DISPLAY=pellox-e2e XDG_RUNTIME_DIR="$E2E_WORK/runtime" "$@"
}
PasteReads() { # TEXT
    [ "$(WaylandClipboard timeout 3 wl-paste --no-newline 2>/dev/null)" = "$1" ]
}
NewPasswordPasted() {
    PASSWORD=$(WaylandClipboard timeout 3 wl-paste --no-newline 2>/dev/null) && [[ $PASSWORD =~ ^[A-Za-z0-9]{8}$ ]]
}

StartMutter
StartAccessibilityBus
StartPellox
WaitFor 10 "a toplevel titled Pellox mapped in the Wayland trace" MappedToplevel "$E2E_WORK/pellox.log"
grep -qF -- "set_app_id(\"$APP_ID\")" "$E2E_WORK/pellox.log" || Fail "the toplevel's app id is not $APP_ID"

Step "press 生成 through AT-SPI"
/usr/bin/python3 "$(dirname "$0")/PressByName.py" pellox 生成 20 || Fail "the screen reader could not press 生成"
WaitFor 5 "8 letters and digits from wl-paste after 生成" NewPasswordPasted
Step "generated «$PASSWORD»"

Step "Alt+F4"
PressChord $ALT_F4
WaitFor 5 "the toplevel to go" grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$E2E_WORK/pellox.log"
CLOSED_PID=$PELLOX_PID
PELLOX_PID=""
ExpectServing
PasteReads "$PASSWORD" || Fail "after the close wl-paste no longer reads «$PASSWORD»"

Step "another program copies"
printf %s "copied elsewhere" >"$E2E_WORK/taken"
WaylandClipboard wl-copy --foreground <"$E2E_WORK/taken" >>"$E2E_WORK/wl-copy.log" 2>&1 &
TAKER_PID=$!
ExpectEnded 5 "another program copied"
PasteReads "copied elsewhere" || Fail "wl-paste does not read the other program's copy"
