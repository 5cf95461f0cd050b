#!/usr/bin/env bash
# Pellox as a native client of a desktop's own compositor, mutter or KWin (the argument),
# used from the keyboard: the desktop shows the window with its title and app id and lets it
# be closed but neither maximised nor resized, 生成 puts the password where wl-paste reads it,
# it stays there after Alt+F4 closes the window, and another program's wl-copy ends the program.
source "$(dirname "$0")/session.sh" 50 "$@"
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/desktops.sh"

StartDesktop "$1"
StartPellox
FindDesktopWindow
Step "$DESKTOP shows «$(DesktopWindow)»"
ExpectCloseAlone

GenerateFromKeyboard
ExpectLength 8
[[ $PASSWORD =~ ^[A-Za-z0-9]+$ ]] || Fail "password «$PASSWORD» is not letters and digits only"

CloseFromKeyboard
ExpectServing
PasteReads "$PASSWORD" || Fail "wl-paste no longer reads the password after the window closed"
Step "after the close wl-paste still reads «$PASSWORD»"

PasteElsewhere "copied elsewhere"
ExpectEnded 5 "another program's wl-copy"
