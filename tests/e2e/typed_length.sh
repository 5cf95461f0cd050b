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
ExpectSaved NumOption=0 FixNumber=500 StNumber=1 EdNumber=1 Alpha=1 Numeric=1 Mark=0 \
    AlphaNeed=0 NumericNeed=0 MarkNeed=0 AlphaCase=2 MarkString=$(printf '1%.0s' {1..33})

Step "second start with the saved 500"
StartPellox
FindWindow
Generate
ExpectLength 100
