#!/usr/bin/env bash
# The window comes up centred on the work area, not on the whole screen: a panel along the left
# edge and one along the top (as the desktop's _NET_WORKAREA tells them) push it right and down.
source "$(dirname "$0")/harness.sh"

StartDisplay
# Set before the program starts, as a desktop's panels are: 100 pixels at the left, 40 at the top.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "100, 40, 924, 728" ||
    Fail "cannot set _NET_WORKAREA on the root window"
StartPellox
FindWindow

geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
X=$(sed -n 's/^X=//p' <<<"$geometry") Y=$(sed -n 's/^Y=//p' <<<"$geometry")
# 100 + (924 - 418) / 2 and 40 + (728 - 467) / 2, within a pixel of rounding; the whole screen
# would give 303,150.
((X >= 352 && X <= 354 && Y >= 169 && Y <= 171)) ||
    Fail "the window stands at $X,$Y, not centred on the work area 100,40 924x728 (353,170)"
ClosePellox
