#!/usr/bin/env bash
# Under a Wayland compositor pellox runs as a native client: it maps a toplevel titled
# "Pellox" and keeps running until it is ended. The headless compositor offers no seat,
# so there is no keyboard focus, no activation and no clipboard to check here, and
# nothing that could press the close box.
source "$(dirname "$0")/harness.sh"

# MappedToplevel TRACE: in pellox's protocol trace, a toplevel titled Pellox whose surface
# acknowledged its first configure and then committed a buffer, which is when the
# compositor maps it.
MappedToplevel() {
    awk '
        match($0, /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), id, /@|,|\)/)
            surfaceOf["xdg_surface@" id[3]] = "wl_surface@" id[5]
        }
        match($0, /-> xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), id, /@|\.|\)/)
            xdgOf["xdg_toplevel@" id[4]] = "xdg_surface@" id[2]
        }
        match($0, /-> xdg_toplevel@[0-9]+\.set_title\("Pellox"\)/) {
            split(substr($0, RSTART, RLENGTH), id, /@|\./)
            xdg = xdgOf["xdg_toplevel@" id[2]]
            surface = surfaceOf[xdg]
        }
        xdg != "" && index($0, "-> " xdg ".ack_configure(") { acked = 1 }
        acked && index($0, "-> " surface ".attach(wl_buffer@") { attached = 1 }
        attached && index($0, "-> " surface ".commit()") { mapped = 1; exit }
        END { exit !mapped }' "$1"
}

StartWayland
StartPellox
WaitFor 10 "a toplevel titled Pellox mapped in the Wayland trace" MappedToplevel "$E2E_WORK/pellox.log"
# Its app id, the desktop entry's name, is checked on the installed package.

Step "still running 2s after it was mapped"
sleep 2
IsRunningChild "$PELLOX_PID" || Fail "pellox ended on its own under Wayland"
kill -TERM "$PELLOX_PID"
status=0
wait "$PELLOX_PID" || status=$?
PELLOX_PID=""
# 128 + SIGTERM: ended by the signal, not by a failure of its own.
[ "$status" -eq 143 ] || Fail "pellox ended with status $status when told to end, not by the signal"
