#!/usr/bin/env bash
# A length typed into numFix drives the next password and is saved as typed, even
# above the spinner's 100; the next start brings it back within 1 to 100.
source "$(dirname "$0")/harness.sh"

StartDisplay
StartPellox
FindWindow

# A click leaves the caret after «8»; Backspace takes it back, then 500 is typed.
ClickControl $NUM_FIX
PressKeys BackSpace
TypeText 500
Generate
ExpectLength 500
[[ $PASSWORD =~ ^[A-Za-z0-9]+$ ]] || Fail "password is not letters and digits only"

ClosePellox
saved=$(FirstRunWith FixNumber=500) || Fail "no first-run texts"
ExpectSaved $saved

Step "second start with the saved 500"
StartPellox
FindWindow
Generate
ExpectLength 100
