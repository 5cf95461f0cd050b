#!/usr/bin/env bash
# A FIFO where the settings file belongs: the window comes up with the first-run
# choices instead of hanging in the load, and closing shows the error box and
# leaves the window open and the FIFO in place.
source "$(dirname "$0")/harness.sh"

mkdir -p "$E2E_WORK/config"
mkfifo "$E2E_WORK/config/Harvane.ini"
StartDisplay
StartPellox
FindWindow

GenerateFirstRunPassword

BOX=""
# A dialog captioned Pellox beside the main window.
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

Step "close: the save fails"
"$PELLOX_E2E_CLOSE" "$WINDOW" || Fail "the close request did not reach the window"
WaitFor 10 "the error box after the close" ErrorBoxShown
MAIN=$WINDOW
WINDOW=$BOX
Screenshot pellox-settings-fifo-error
WINDOW=$MAIN

Step "dismiss the box: the window stays open"
"$PELLOX_E2E_CLOSE" "$BOX" || Fail "the close request did not reach the error box"
BoxGone() { ! xwininfo -id "$BOX" 2>/dev/null | grep -q 'IsViewable'; }
WaitFor 5 "the error box to go" BoxGone
OneVisibleWindow || Fail "the Pellox window did not stay open after the failed save"
IsRunningChild "$PELLOX_PID" || Fail "pellox ended after the failed save"
GenerateFirstRunPassword

[ -p "$E2E_WORK/config/Harvane.ini" ] || Fail "the FIFO is no longer at the settings path"
left=$(ls -A "$E2E_WORK/config")
[ "$left" = Harvane.ini ] || Fail "the failed save left «$left» in the configuration folder"
