#!/usr/bin/env bash
# The check boxes and radio buttons answer as the platform's standard ones: a click far
# right of «数字»'s caption still toggles it, and the arrow keys move the case selection
# round its group, Up from 両方 to 小文字 and Down from 両方 round to 大文字.
source "$(dirname "$0")/harness.sh"

# ArrowFromBoth KEY LETTERS ALPHACASE: 両方 selected by a click on its indicator, then KEY;
# the next password holds only LETTERS, and closing saves ALPHACASE.
ArrowFromBoth() {
    Step "$1 from 両方"
    ClickCheckBox $OPT_CASE3
    PressKeys "$1"
    Generate
    [[ $PASSWORD =~ ^[$2]+$ ]] || Fail "password «$PASSWORD» holds more than the letters $2"
    ClosePellox
    ExpectSaved Numeric=0 AlphaCase="$3"
}

StartDisplay
StartPellox
FindWindow
Step "a click 80 px into «数字»"
ClickInto $CHK_KIND2 80
ArrowFromBoth Up a-z 1

StartPellox
FindWindow
ArrowFromBoth Down A-Z 0
