#!/usr/bin/env bash
# The keyboard focus can be seen under every colour scheme of schemes.sh: on each kind of
# control that Tab reaches (the password field, a push button, a radio button, a length
# field, a check box), the focused look differs from the unfocused one by at least 3:1, the
# WCAG 2.2 ratio for a focus indicator, along a line's worth of pixels round the control.
# The screenshots go to the artifacts; where each control stands is asked over AT-SPI.
if [ -z "${PELLOX_E2E_SESSION:-}" ]; then
    export PELLOX_E2E_SESSION=1
    exec timeout 58 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/schemes.sh"

readonly FOCUS_PROBE="$(dirname "$0")/FocusContrast.py"
readonly INDICATOR_RATIO=3
# The controls in Tab order from the password field; the next one's picture shows each unfocused.
readonly TAB_ORDER=(txtPassword cmdMake optNum1 numFix chkKind1 optCase3)
FAINT=()

# Shot NAME: the window's picture as a PPM for the probe, and as a PNG among the artifacts,
# with the place of the focused control beside it.
Shot() {
    sleep 0.3
    Screenshot "$1"
    convert "$PELLOX_E2E_ARTIFACTS/$1.png" "$E2E_WORK/$1.ppm"
    /usr/bin/python3 "$(dirname "$0")/FocusedPlace.py" >"$E2E_WORK/$1.place" || Fail "no focused control in $1"
    Step "focused: $(cat "$E2E_WORK/$1.place")"
}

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
    for ((i = 0; i < ${#TAB_ORDER[@]}; i++)); do
        [ "$i" -eq 0 ] || PressKeys Tab
        Shot "focus-$scheme-${TAB_ORDER[i]}"
    done
    for ((i = 0; i + 1 < ${#TAB_ORDER[@]}; i++)); do
        name=${TAB_ORDER[i]}
        read -r figure changed perimeter < <(/usr/bin/python3 "$FOCUS_PROBE" "$E2E_WORK/focus-$scheme-$name.ppm" \
            "$E2E_WORK/focus-$scheme-${TAB_ORDER[i + 1]}.ppm" $(cat "$E2E_WORK/focus-$scheme-$name.place")) ||
            Fail "no focus contrast measured for $name"
        Step "$scheme: the focus on $name ${figure}:1 ($changed pixels change, perimeter $perimeter)"
        awk -v r="$figure" -v w="$INDICATOR_RATIO" 'BEGIN { exit !(r >= w) }' ||
            FAINT+=("under $scheme the focus on $name stands ${figure}:1 from its unfocused look, below $INDICATOR_RATIO:1")
    done
    ClosePellox
done
[ ${#FAINT[@]} -eq 0 ] || Fail "$(printf '%s\n' "${FAINT[@]}")"
