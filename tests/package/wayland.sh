#!/usr/bin/env bash
# The unpacked pellox on Wayland, on a headless weston of its own: it opens its window
# through the qt6-wayland plugin and gives it the application id of the desktop entry,
# by which a Wayland desktop finds the window's entry and icon.
source "$(dirname "$0")/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-wayland.XXXXXX")
chmod 700 "$work"
weston_pid="" pellox_pid=""
Stop() { # pid
    [ -z "$1" ] || { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
}
trap 'status=$?; Stop "$pellox_pid"; Stop "$weston_pid"; rm -rf "$work"; exit $status' EXIT

# WaitFor SECONDS WHAT COMMAND...: polls COMMAND every 50 ms; fails after SECONDS.
WaitFor() {
    local seconds=$1 what=$2 tries
    shift 2
    for ((tries = seconds * 20; tries > 0; tries--)); do
        "$@" && return 0
        sleep 0.05
    done
    echo "--- weston output"; tail -n 20 "$work/weston.log"
    echo "--- pellox output"; tail -n 20 "$work/pellox.log" 2>/dev/null
    Fail "timed out after ${seconds}s waiting for $what"
}

# The kiosk shell and no input method: weston starts no helper clients of its own.
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$work/weston.ini"
export XDG_RUNTIME_DIR="$work"
weston --config="$work/weston.ini" --backend=headless-backend.so --socket=pellox --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
WaitFor 10 "weston's socket" test -S "$work/pellox"

# WAYLAND_DEBUG=client logs every request the program sends to the compositor.
mkdir -p "$work/home" "$work/config"
env -u DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pellox WAYLAND_DEBUG=client LANG=C.UTF-8 \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    "$ROOT/usr/bin/pellox" >"$work/pellox.log" 2>&1 &
pellox_pid=$!
WaitFor 10 "the window's application id" grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id(' "$work/pellox.log"

app_id=$(sed -nE 's/.*xdg_toplevel[@#][0-9]+\.set_app_id\("([^"]*)"\).*/\1/p' "$work/pellox.log" | head -n 1)
echo "window's application id: $app_id"
[ "$app_id" = "$PELLOX_APP_ID" ] || Fail "the window's application id is «$app_id», not $PELLOX_APP_ID"
[ -f "$ROOT/usr/share/applications/$app_id.desktop" ] || Fail "no desktop entry $app_id.desktop"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Pellox")' "$work/pellox.log" || Fail "the window is not titled Pellox"
