#!/usr/bin/env bash
# The window under the colour schemes that users run it in (schemes.sh). In each, the
# password's label, the password and the active length field's number stand out from their
# background by at least the WCAG ratio for text, 4.5:1, and the keyboard focus can be seen
# on each kind of control (focus.sh; where each control stands is asked over AT-SPI). Under
# the high-contrast scheme, where the window and the fields share one background, every box,
# radio button and field of the layout is seen by its outline, which stands 3:1 from the
# background (the WCAG ratio for a control's boundary). The screenshots go to the artifacts.
source "$(dirname "$0")/session.sh" 115 "$@"
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/schemes.sh"
source "$(dirname "$0")/focus.sh"

readonly BOUNDARY_RATIO=3
# ExpectOutlined SCHEME: in the screenshot scheme-SCHEME, the indicator of each box and radio
# button (the square at its left, as high as the control) and the left edge of each field
# (three pixels either side of it) stand out from their background.
ExpectOutlined() {
    local name left top width height probe measured ratio edge background
    while read -r name left top width height _; do
        case $name in
        chk* | opt*) probe=("$left" "$top" "$height" "$height") ;;
        num* | txt*) probe=($((left - 3)) $((top + 3)) 6 $((height - 6))) ;;
        *) continue ;;
        esac
        measured=$(convert "$PELLOX_E2E_ARTIFACTS/scheme-$1.png" ppm:- |
            /usr/bin/python3 "$CONTRAST_PROBE" "${probe[@]}" 0) || Fail "no outline measured for $name"
        read -r ratio edge background <<<"$measured"
        Step "$1: the outline of $name $ratio:1 ($edge on $background)"
        awk -v r="$ratio" -v w="$BOUNDARY_RATIO" 'BEGIN { exit !(r >= w) }' ||
            UNREADABLE+=("under $1 the outline of $name stands $ratio:1 from its background, below $BOUNDARY_RATIO:1")
    done <<<"$E2E_LAYOUT"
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
    ExpectReadableText "$scheme"
    [ "$scheme" != high-contrast ] || ExpectOutlined "$scheme"
    PressKeys shift+Tab
    ExpectFocusSeen "$scheme"
    ClosePellox
done
ExpectNoneUnreadable
ExpectNoFaintFocus
