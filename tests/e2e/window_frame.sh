#!/usr/bin/env bash
# What a window manager is told about the frame: a client area of 418 by 467 that
# cannot be resized, no minimize or maximize function, centred on the screen.
source "$(dirname "$0")/harness.sh"

StartDisplay
StartPellox
FindWindow

geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
X=$(sed -n 's/^X=//p' <<<"$geometry") Y=$(sed -n 's/^Y=//p' <<<"$geometry")
WIDTH=$(sed -n 's/^WIDTH=//p' <<<"$geometry") HEIGHT=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
[ "$WIDTH" -eq 418 ] && [ "$HEIGHT" -eq 467 ] ||
    Fail "the client area is ${WIDTH}x${HEIGHT}, not 418x467"
# (1024 - 418) / 2 and (768 - 467) / 2, within a pixel of rounding.
((X >= 302 && X <= 304 && Y >= 149 && Y <= 151)) ||
    Fail "the window stands at $X,$Y, not centred on the 1024x768 screen (303,150)"

hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
grep -q 'minimum size: 418 by 467' <<<"$hints" && grep -q 'maximum size: 418 by 467' <<<"$hints" ||
    Fail "the size hints do not fix the size at 418x467:"$'\n'"$hints"

# _MOTIF_WM_HINTS: flags, functions, decorations. Functions bits: 1 all, 8 minimize,
# 16 maximize, 32 close; decorations: 1 all, 32 minimize, 64 maximize. Qt always
# lists the resize function; the equal minimum and maximum sizes above forbid it.
motif=$(xprop -id "$WINDOW" -notype _MOTIF_WM_HINTS)
[[ $motif == *=* ]] || Fail "the window sets no _MOTIF_WM_HINTS: «$motif»"
read -r flags functions decorations _ <<<"$(sed 's/^[^=]*= *//; s/,/ /g' <<<"$motif")"
((flags & 1)) || Fail "the Motif hints leave the window functions to the window manager: $motif"
((!(functions & (1 | 8 | 16)))) ||
    Fail "the window offers minimize or maximize (functions $functions): $motif"
((functions & 32)) || Fail "the window offers no close function (functions $functions): $motif"
((!(flags & 2) || !(decorations & (1 | 32 | 64)))) ||
    Fail "the title bar would show minimize or maximize (decorations $decorations): $motif"
