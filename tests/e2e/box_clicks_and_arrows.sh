#!/usr/bin/env bash
# The check boxes and radio buttons answer as the platform's standard ones: a click far
# right of «数字»'s caption still toggles it, and the arrow keys move the case selection
# round its group, Up from 両方 to 小文字 and Down from 両方 round to 大文字.
source "$(dirname "$0")/harness.sh"

StartDisplay
StartPellox
FindWindow

Step "a click 80 px into «数字»"
ClickInto $CHK_KIND2 80
Step "Up from 両方"
ClickCheckBox $OPT_CASE3
PressKeys Up
Generate
[[ $PASSWORD =~ ^[a-z]+$ ]] || Fail "password «$PASSWORD» is not lower-case letters only"
ClosePellox
ExpectSaved Numeric=0 AlphaCase=1

StartPellox
FindWindow
Step "Down from 両方"
ClickCheckBox $OPT_CASE3
PressKeys Down
Generate
[[ $PASSWORD =~ ^[A-Z]+$ ]] || Fail "password «$PASSWORD» is not upper-case letters only"
ClosePellox
ExpectSaved Numeric=0 AlphaCase=0
