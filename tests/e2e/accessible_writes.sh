#!/usr/bin/env bash
# As an assistive program meets the window over AT-SPI: a frame named Pellox, a spin button
# with its number and limits for each length field of the layout, a read-only password
# field, nothing shown without a name. Its writes to a length field are made as typed keys
# are, or refused, so that 生成 makes as many characters as the field shows; its writes to
# the password field change nothing.
source "$(dirname "$0")/session.sh" 55 "$@"
source "$(dirname "$0")/harness.sh"
WRITER="$(dirname "$0")/AccessibleWrites.py"

StartDisplay
StartAccessibilityBus
StartPellox
FindWindow

length_fields=$(grep -c '^num' <<<"$E2E_LAYOUT")
Step "roles and values ($length_fields length fields in the layout)"
/usr/bin/python3 "$WRITER" roles "$length_fields" || Fail "the accessible tree is not as a screen reader needs it"
Step "writes to the fixed length"
/usr/bin/python3 "$WRITER" length-writes || Fail "an accessible write to the fixed length went past the field's rules"
CLIPBOARD_SEEN=$(ReadClipboard) || CLIPBOARD_SEEN=""
/usr/bin/python3 "$(dirname "$0")/PressByName.py" pellox 生成 20 || Fail "the screen reader could not press 生成"
WaitFor 5 "a new password on the clipboard after 生成" ClipboardChanged
Step "generated «$PASSWORD»"
ExpectLength 20
Step "writes to the password field"
/usr/bin/python3 "$WRITER" password-writes "$PASSWORD" || Fail "an accessible write changed the password field"
ClosePellox
ExpectSaved FixNumber=20
