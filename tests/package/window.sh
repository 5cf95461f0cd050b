#!/usr/bin/env bash
# The unpacked pellox opens its window, and the window's class is the one the desktop
# entry names, so the desktop matches the running window to its entry and icon.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../e2e/harness.sh"

entry="$ROOT/usr/share/applications/$PELLOX_APP_ID.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || Fail "the desktop entry names no StartupWMClass"

StartDisplay
StartPellox
FindWindow
Step "window $WINDOW: $(xprop -id "$WINDOW" WM_CLASS)"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$WINDOW" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p')
[ "$class" = "$wm_class" ] || Fail "the window's class is «$class», the entry's StartupWMClass «$wm_class»"
ClosePellox
