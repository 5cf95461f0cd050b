#!/usr/bin/env bash
# A new Windows user: the first window, 生成 by a click gives 8 letters and digits on the
# clipboard; with a typed length of 40 and digits switched off, closing stores the choices
# in the registry; the second start shows the stored choices: 40 letters. The command
# line from the same folder prints its passwords.
source "$(dirname "$0")/harness.sh"

StartDisplay
CreatePrefix
StartPellox
FindWindow
Screenshot wine-first-run

GenerateFirstRunPassword
ChooseFortyLetters

Step "second start"
StartPellox
FindWindow
Screenshot wine-second-run
Generate
ExpectLength 40
ExpectCharsFrom "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" "the letters"
ClosePellox
ExpectStored Numeric=0 FixNumber=40

Step "pellox-cli.exe from the same folder"
cli="$(dirname "$PELLOX_E2E_PROGRAM")/pellox-cli.exe"
printed=$(wine "$cli" --length 12 --no-digits --count 3 </dev/null 2>"$E2E_WORK/cli.log" | tr -d '\r') ||
    Fail "pellox-cli.exe failed: $(cat "$E2E_WORK/cli.log")"
[[ $printed =~ ^[A-Za-z]{12}$'\n'[A-Za-z]{12}$'\n'[A-Za-z]{12}$ ]] ||
    Fail "pellox-cli.exe printed «$printed», not three passwords of 12 letters"
Step "printed $(tr '\n' ' ' <<<"$printed")"
