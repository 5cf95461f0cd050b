#!/usr/bin/env bash
# The installer's and the uninstaller's first pages at 96, 120 and 144 DPI, on a Japanese user's
# fonts: each push button's caption, measured by a Win32 probe in the button's own font, fits
# within the button; so do the buttons of the question that the installer asks while Pellox
# runs, and no line of its message wraps (a wrapped line broke inside «［再試行］»). The
# installer's side image is Pellox's own.
source "$(dirname "$0")/installing.sh"

: "${PELLOX_E2E_BUTTONS_PROBE:?the setup buttons probe is not given}"
: "${PELLOX_E2E_WIZARD_BITMAP:?the side image of the installer is not given}"

SetupShown() { [ -n "$(SetupWindows)" ]; }
# The probe finds the page before its buttons may be there: it reads again until it finds them.
Probed() {
    wine "$PELLOX_E2E_BUTTONS_PROBE" </dev/null >"$E2E_WORK/probed" 2>>"$E2E_WORK/probe.log"
    PROBE_STATUS=$?
    ((PROBE_STATUS != 1))
}
# ExpectProbedFit WHAT: what the probe measured is WHAT at this scale, and everything fits.
ExpectProbedFit() {
    Step "the $1: $(tr -d '\r' <"$E2E_WORK/probed" | tr '\n' ' ')"
    grep -qx "dpi=$dpi" <(tr -d '\r' <"$E2E_WORK/probed") || Fail "the $1 does not run at $dpi DPI"
    ((PROBE_STATUS == 0)) || Fail "a text of the $1 is wider than its room at $dpi DPI"
}
# Ends every Wine program of the prefix, Pellox too.
EndWine() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
    [ -z "$PELLOX_PID" ] || StopProcess "$PELLOX_PID"
    PELLOX_PID=""
}
# StartSetup COMMAND...: COMMAND shows its first page in a Japanese user's language.
StartSetup() {
    LC_ALL=ja_JP.UTF-8 "$@" </dev/null >"$E2E_WORK/setup.log" 2>&1 &
    WaitFor 30 "the first page of $(basename "$1")" SetupShown
}

# ExpectButtonsFit WHAT COMMAND...: COMMAND shows WHAT, whose buttons the probe measures.
ExpectButtonsFit() {
    local what=$1
    shift
    StartSetup "$@"
    WaitFor 20 "the probe to find the buttons of the $what" Probed
    ExpectProbedFit "$what"
    EndWine
}

# The question asked while Pellox runs from the installed folder, after インストール.
ExpectQuestionFits() {
    StartFromShortcut
    FindWindow
    StartSetup wine "$PELLOX_E2E_INSTALLER"
    # The page shows with the side image that the finish page takes, unpacked already.
    local image
    image=$(find "$WINEPREFIX/drive_c" -name modern-wizard.bmp -newer "$E2E_WORK/setup.log" -print -quit)
    [ -n "$image" ] && cmp -s "$image" "$PELLOX_E2E_WIZARD_BITMAP" ||
        Fail "the installer's side image «$image» is not Pellox's own"
    PressInSetup "$(SetupWindows)" Return
    WaitFor 30 "the installer to ask that Pellox be closed" SetupWindowsShown 2
    QuestionProbed() { Probed && grep -q 'Pellox が実行中です' "$E2E_WORK/probed"; }
    WaitFor 20 "the probe to find the question's message" QuestionProbed
    ExpectProbedFit "question while Pellox runs"
    EndWine
}

StartDisplay
CreatePrefix
InstallFirst
for dpi in 96 120 144; do
    UseDpi "$dpi"
    ExpectButtonsFit installer wine "$PELLOX_E2E_INSTALLER"
    ExpectButtonsFit uninstaller wine "$INSTALLED/Uninstall.exe"
    ExpectQuestionFits
done
