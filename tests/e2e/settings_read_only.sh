#!/usr/bin/env bash
# A settings file that its owner made read-only can never be saved, yet the window can be
# closed: the first close shows the error box and keeps the window, the second ends the
# program, and the file stays as it was, byte for byte.
source "$(dirname "$0")/harness.sh"

# Not the twelve values a save writes, so that any write would change the file.
PrepareSettings "FixNumber=12" "Mark=1"
settings="$E2E_WORK/config/Harvane.ini"
chmod 444 "$settings"
cp -p "$settings" "$E2E_WORK/before.ini"
StartDisplay
StartPellox
FindWindow

Generate
ExpectLength 12

Step "first close: the save fails, the box comes up, and the window stays"
CloseIntoErrorBox
DismissErrorBox

Step "second close: the program ends without saving"
ClosePellox
cmp -s "$E2E_WORK/before.ini" "$settings" || Fail "the read-only settings file changed:"$'\n'"$(cat "$settings")"
[ "$(stat -c %a "$settings")" = 444 ] || Fail "the settings file is now mode $(stat -c %a "$settings")"
! ls "$E2E_WORK/config" | grep -q '\.saving$' || Fail "a save left its side file: $(ls "$E2E_WORK/config")"
