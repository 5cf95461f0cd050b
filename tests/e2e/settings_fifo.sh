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

Step "close: the save fails"
CloseIntoErrorBox
MAIN=$WINDOW
WINDOW=$BOX
Screenshot pellox-settings-fifo-error
WINDOW=$MAIN

Step "dismiss the box: the window stays open"
DismissErrorBox
GenerateFirstRunPassword

[ -p "$E2E_WORK/config/Harvane.ini" ] || Fail "the FIFO is no longer at the settings path"
left=$(ls -A "$E2E_WORK/config")
[ "$left" = Harvane.ini ] || Fail "the failed save left «$left» in the configuration folder"
