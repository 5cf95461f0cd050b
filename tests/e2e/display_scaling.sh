#!/usr/bin/env bash
# The window at 1x, 1.5x and 2x display scaling (QT_SCALE_FACTOR), with the symbols on so
# that every caption is drawn in full colour: the frame grows with the scale, and a
# screenshot of each scale goes to the artifacts for a person to look at.
source "$(dirname "$0")/harness.sh"

# Room for the window at 2x (836 by 934).
StartDisplay 1280x1024
for scale in 1 1.5 2; do
    Step "scale $scale"
    PrepareSettings Mark=1
    QT_SCALE_FACTOR=$scale StartPellox
    FindWindow
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    WIDTH=$(sed -n 's/^WIDTH=//p' <<<"$geometry") HEIGHT=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    read -r want_width want_height < <(awk -v s="$scale" 'BEGIN { printf "%d %d\n", 418 * s + 0.5, 467 * s + 0.5 }')
    [ "$WIDTH" -eq "$want_width" ] && [ "$HEIGHT" -eq "$want_height" ] ||
        Fail "at ${scale}x the client area is ${WIDTH}x${HEIGHT}, not ${want_width}x${want_height}"
    Screenshot "scale-${scale}x"
    ClosePellox
done
