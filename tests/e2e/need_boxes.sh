#!/usr/bin/env bash
# Each 必要 box checked alone by a click, and the window closed: the settings file holds that
# kind's need and no other, so that no need comes back as another kind's.
source "$(dirname "$0")/harness.sh"

StartDisplay
# NEED STORED [KIND]: the need box, its stored value, and the kind box that a first run
# leaves off and that must be on for the need box to take a click.
for row in "chkNeed1 AlphaNeed" "chkNeed2 NumericNeed" "chkNeed3 MarkNeed chkKind3"; do
    read -r need stored kind <<<"$row"
    Step "$need alone"
    rm -f "$E2E_WORK/config/Harvane.ini"
    StartPellox
    FindWindow
    [ -z "$kind" ] || ClickCheckBox $(PlaceOf "$kind")
    ClickCheckBox $(PlaceOf "$need")
    ClosePellox
    expected=()
    for name in AlphaNeed NumericNeed MarkNeed; do
        expected+=("$name=$([ "$name" = "$stored" ] && echo 1 || echo 0)")
    done
    ExpectSaved "${expected[@]}"
done
