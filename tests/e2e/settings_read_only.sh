#!/usr/bin/env bash
# A settings file that its owner made read-only: every close tries the save again. The first
# failure shows the error box and keeps the window; a second failure shows it again and ends
# the program, the file as it was byte for byte; a file made writable after the box gets the
# choice changed after it.
source "$(dirname "$0")/harness.sh"

settings="$E2E_WORK/config/Harvane.ini"

# Dismisses the box of a close whose save failed again; the program then ends without saving.
EndThroughErrorBox() {
    "$PELLOX_E2E_CLOSE" "$BOX" || Fail "the close request did not reach the error box"
    CLOSED_PID=$PELLOX_PID
    PELLOX_PID=""
    WaitFor 5 "the Pellox window to go after the second failed save" WindowGone
    ExpectEnded 5 "its second failed save"
}

# Not the whole set of values a save writes, so that any write would change the file.
PrepareSettings "FixNumber=12" "Mark=1"
chmod 444 "$settings"
cp -p "$settings" "$E2E_WORK/before.ini"
StartDisplay
StartPellox
FindWindow

Step "first close: the save fails, the box comes up, and the window stays"
CloseIntoErrorBox
DismissErrorBox

Step "second close: the save fails again, its box comes up, and the program ends without saving"
CloseIntoErrorBox
EndThroughErrorBox
cmp -s "$E2E_WORK/before.ini" "$settings" || Fail "the read-only settings file changed:"$'\n'"$(cat "$settings")"
[ "$(stat -c %a "$settings")" = 444 ] || Fail "the settings file is now mode $(stat -c %a "$settings")"
! ls "$E2E_WORK/config" | grep -q '\.saving$' || Fail "a save left its side file: $(ls "$E2E_WORK/config")"

Step "again, and the file made writable after the box: the next close saves the choice made since"
StartPellox
FindWindow
CloseIntoErrorBox
DismissErrorBox
chmod 644 "$settings"
ClickCheckBox $CHK_KIND2
ClosePellox
ExpectSaved FixNumber=12 Mark=1 Numeric=0
