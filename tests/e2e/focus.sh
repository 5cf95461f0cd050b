# Whether the keyboard focus can be seen: on each kind of control that Tab reaches (the
# password field, a push button, a radio button, a length field, a check box), the focused
# look differs from the unfocused one by at least 3:1, the WCAG 2.2 ratio for a focus
# indicator, along a line's worth of pixels round the control (FocusContrast.py). Sourced
# after harness.sh; the screenshots go to the artifacts.

readonly FOCUS_PROBE="$(dirname "${BASH_SOURCE[0]}")/FocusContrast.py"
readonly INDICATOR_RATIO=3
# The controls in Tab order from the password field; the next one's picture shows each unfocused.
readonly TAB_ORDER=(txtPassword cmdMake optNum1 numFix chkKind1 optCase3)
FAINT=()

# Where the focused control stands: asked over AT-SPI when the scenario runs its bus, since a
# control can grow from its place in the layout to fit its caption; else the layout's place.
FocusedPlace() { # NAME
    if [ -n "$A11Y_BUS_PID" ]; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/FocusedPlace.py"
    else
        PlaceOf "$1"
    fi
}

# ExpectFocusSeen SCHEME: with the password field focused, Tab along TAB_ORDER, a picture at
# each control, and each control's focused picture against the next one's.
ExpectFocusSeen() {
    local scheme=$1 i name shot figure changed perimeter
    for ((i = 0; i < ${#TAB_ORDER[@]}; i++)); do
        [ "$i" -eq 0 ] || PressKeys Tab
        sleep 0.3
        shot="focus-$scheme-${TAB_ORDER[i]}"
        Screenshot "$shot"
        convert "$PELLOX_E2E_ARTIFACTS/$shot.png" "$E2E_WORK/$shot.ppm"
        FocusedPlace "${TAB_ORDER[i]}" >"$E2E_WORK/$shot.place" || Fail "no place of the focused ${TAB_ORDER[i]}"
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
}

ExpectNoFaintFocus() {
    [ ${#FAINT[@]} -eq 0 ] || Fail "$(printf '%s\n' "${FAINT[@]}")"
}
