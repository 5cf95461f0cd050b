#!/usr/bin/env bash
# Clicking 大文字 and then 小文字 decides the letters of the very next password, with
# no restart between: forty letters (digits stored off) come out all upper case, then
# all lower case. Closing saves the last choice.
source "$(dirname "$0")/harness.sh"

readonly UPPER=ABCDEFGHIJKLMNOPQRSTUVWXYZ
readonly LOWER=abcdefghijklmnopqrstuvwxyz

PrepareSettings FixNumber=40 Numeric=0
StartDisplay
StartPellox
FindWindow

Step "大文字"
ClickCheckBox $OPT_CASE1 # a radio button answers on its indicator as a check box does
Generate
ExpectLength 40
ExpectCharsFrom "$UPPER" "the upper-case letters"

Step "小文字"
ClickCheckBox $OPT_CASE2
Generate
ExpectLength 40
ExpectCharsFrom "$LOWER" "the lower-case letters"
Screenshot pellox-lower-case

ClosePellox
ExpectSaved AlphaCase=1 FixNumber=40 Alpha=1 Numeric=0
