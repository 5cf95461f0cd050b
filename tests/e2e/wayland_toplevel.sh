#!/usr/bin/env bash
# Under a Wayland compositor pellox runs as a native client: it maps a toplevel titled
# "Pellox", with the desktop entry's app id, and keeps running until it is ended. The
# headless weston offers no seat, so there is no keyboard focus, no activation and no
# clipboard to check here; desktop_compositor.sh checks those under mutter and KWin.
source "$(dirname "$0")/harness.sh"

# The toplevel that weston mapped, as pellox's protocol trace shows it.
PelloxMapped() {
    [ "$(MappedToplevel "$E2E_WORK/pellox.log" | cut -f2,3)" = "Pellox"$'\t'"$PELLOX_APP_ID" ]
}

StartWayland
StartPellox
WaitFor 10 "a toplevel titled Pellox with the app id $PELLOX_APP_ID mapped in the Wayland trace" PelloxMapped

Step "still running 2s after it was mapped"
sleep 2
IsRunningChild "$PELLOX_PID" || Fail "pellox ended on its own under Wayland"
kill -TERM "$PELLOX_PID"
status=0
wait "$PELLOX_PID" || status=$?
PELLOX_PID=""
# 128 + SIGTERM: ended by the signal, not by a failure of its own.
[ "$status" -eq 143 ] || Fail "pellox ended with status $status when told to end, not by the signal"
