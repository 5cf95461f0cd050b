#!/usr/bin/env bash
# As a screen reader sees the window: over AT-SPI, in a D-Bus session of its own, the
# button named 生成 is found in the accessible tree and its action pressed; the
# clipboard then holds a new password.
source "$(dirname "$0")/session.sh" 50 "$@"
source "$(dirname "$0")/harness.sh"

StartDisplay
StartAccessibilityBus
StartPellox
FindWindow

CLIPBOARD_SEEN=$(ReadClipboard) || CLIPBOARD_SEEN=""
Step "press 生成 through AT-SPI"
/usr/bin/python3 "$(dirname "$0")/PressByName.py" pellox 生成 20 || Fail "the screen reader could not press 生成"
WaitFor 5 "a new password on the clipboard after the screen reader pressed 生成" ClipboardChanged
Step "generated «$PASSWORD»"
ExpectLength 8
