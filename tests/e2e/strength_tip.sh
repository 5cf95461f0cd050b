#!/usr/bin/env bash
# The pointer resting on the password field shows a tooltip only once 生成 has made a
# password: the two figures of its settings, whose text the window's tests check.
source "$(dirname "$0")/harness.sh"

TIP=""

# A visible window of the program besides its main one: the tooltip. Sets TIP.
TipShown() {
    local found
    found=$(xdotool search --onlyvisible --pid "$PELLOX_PID" 2>/dev/null | grep -vx "$WINDOW") || return 1
    TIP=$(head -n 1 <<<"$found")
}

# The pointer comes from elsewhere in the window and rests on the password field.
RestOnPassword() {
    local left top width height
    read -r left top width height <<<"$TXT_PASSWORD"
    xdotool mousemove --window "$WINDOW" 5 5
    sleep 0.1
    xdotool mousemove --window "$WINDOW" $((left + width / 2)) $((top + height / 2))
}

StartDisplay
StartPellox
FindWindow

Step "no tooltip before the first password"
RestOnPassword
sleep 1.5 # twice Qt's tooltip delay
if TipShown; then
    Fail "the password field shows a tooltip before any password was made"
fi

Generate
RestOnPassword
WaitFor 5 "the password field's tooltip after 生成" TipShown
mkdir -p "$PELLOX_E2E_ARTIFACTS"
import -silent -window "$TIP" "$PELLOX_E2E_ARTIFACTS/strength_tip.png" ||
    Fail "import could not take the tooltip's picture"
Step "tooltip $PELLOX_E2E_ARTIFACTS/strength_tip.png ($(identify -format '%wx%h' "$PELLOX_E2E_ARTIFACTS/strength_tip.png"))"

ClosePellox
