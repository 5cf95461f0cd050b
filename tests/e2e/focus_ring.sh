#!/usr/bin/env bash
# The keyboard focus can be seen under every colour scheme of schemes.sh, as focus.sh
# measures it; where each control stands is asked over AT-SPI.
if [ -z "${PELLOX_E2E_SESSION:-}" ]; then
    export PELLOX_E2E_SESSION=1
    exec timeout 58 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/schemes.sh"
source "$(dirname "$0")/focus.sh"

StartDisplay
StartAccessibilityBus
for scheme in light darker adwaita adwaita-dark gtk3-adwaita-dark high-contrast; do
    Step "scheme $scheme"
    UseScheme "$scheme"
    PrepareSettings
    StartPellox
    FindWindow
    Generate
    PressKeys shift+Tab
    ExpectFocusSeen "$scheme"
    ClosePellox
done
ExpectNoFaintFocus
