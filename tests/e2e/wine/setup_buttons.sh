#!/usr/bin/env bash
# The installer's and the uninstaller's first pages at 96 and 120 DPI, on a Japanese user's
# fonts: each push button's caption, measured by a Win32 probe in the button's own font, fits
# within the button.
source "$(dirname "$0")/installing.sh"

: "${PELLOX_E2E_BUTTONS_PROBE:?the setup buttons probe is not given}"

SetupShown() { [ -n "$(xdotool search --onlyvisible --name '^Pellox .' 2>/dev/null)" ]; }
# The probe finds the page before its buttons may be there: it reads again until it finds them.
Probed() {
    wine "$PELLOX_E2E_BUTTONS_PROBE" </dev/null >"$E2E_WORK/probed" 2>>"$E2E_WORK/probe.log"
    PROBE_STATUS=$?
    ((PROBE_STATUS != 1))
}

# ExpectButtonsFit WHAT COMMAND...: COMMAND shows WHAT, whose buttons the probe measures.
ExpectButtonsFit() {
    local what=$1
    shift
    # A Japanese user's language, which the setup's pages then speak.
    LC_ALL=ja_JP.UTF-8 "$@" </dev/null >"$E2E_WORK/setup.log" 2>&1 &
    WaitFor 30 "the first page of the $what" SetupShown
    WaitFor 20 "the probe to find the buttons of the $what" Probed
    Step "the $what: $(tr -d '\r' <"$E2E_WORK/probed" | tr '\n' ' ')"
    grep -qx "dpi=$dpi" <(tr -d '\r' <"$E2E_WORK/probed") || Fail "the $what does not run at $dpi DPI"
    ((PROBE_STATUS == 0)) || Fail "a caption of the $what is wider than its button at $dpi DPI"
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
}

StartDisplay
CreatePrefix
InstallFirst
for dpi in 96 120; do
    UseDpi "$dpi"
    ExpectButtonsFit installer wine "$PELLOX_E2E_INSTALLER"
    ExpectButtonsFit uninstaller wine "$INSTALLED/Uninstall.exe"
done
