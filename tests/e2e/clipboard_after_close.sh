#!/usr/bin/env bash
# The password stays pasteable after the window closes: the program goes on without a
# window, serving it, until another program copies (then it ends within a second) or
# the display goes away, also when a Ctrl+C in its field put it there last. With nothing
# generated the close ends it at once, and a second pellox's password lets the first one
# go the same way. A password selected in the field
# goes with the program: nothing is left for a clipboard manager to keep.
source "$(dirname "$0")/harness.sh"

StartDisplay

# The field's own copy offers the password's text without the secret's hint.
CopiedWithoutHint() {
    local targets
    targets=$(ReadClipboard TARGETS) && ! grep -qx 'x-kde-passwordManagerHint' <<<"$targets"
}

Step "close after 生成"
StartPellox
FindWindow
Generate
RequestClose
ExpectSaved NumOption=0 FixNumber=8
ExpectServing
text=$(ReadClipboard UTF8_STRING) || Fail "nobody serves the clipboard after the close"
[ "$text" = "$PASSWORD" ] || Fail "the clipboard holds «$text» after the close, not «$PASSWORD»"
targets=$(ReadClipboard TARGETS) || Fail "the clipboard owner does not answer TARGETS after the close"
grep -qx 'x-kde-passwordManagerHint' <<<"$targets" ||
    Fail "after the close the clipboard does not offer x-kde-passwordManagerHint; it offers:"$'\n'"$targets"
hint=$(ReadClipboard x-kde-passwordManagerHint) || Fail "the password manager hint cannot be read after the close"
[ "$hint" = secret ] || Fail "the password manager hint reads «$hint» after the close, not «secret»"
TakeClipboard "copied elsewhere"
ExpectEnded 1 "another program took the clipboard"

Step "close after 生成 and a Ctrl+C in the password field"
StartPellox
FindWindow
Generate
SelectPassword
PressKeys ctrl+c
WaitFor 5 "the copy from the password field on the clipboard" CopiedWithoutHint
RequestClose
ExpectServing
ClipboardReads "$PASSWORD" || Fail "the clipboard holds «$(ReadClipboard)» after the Ctrl+C and the close"
hint=$(ReadClipboard x-kde-passwordManagerHint) || Fail "after the Ctrl+C and the close the password lacks its hint"
[ "$hint" = secret ] || Fail "the password manager hint reads «$hint» after the Ctrl+C and the close"
TakeClipboard "copied elsewhere"
ExpectEnded 1 "another program took the clipboard"

Step "close with nothing generated"
StartPellox
FindWindow
RequestClose
ExpectEnded 1 "its window was closed with nothing generated"
ClipboardReads "copied elsewhere" || Fail "closing without a password changed the clipboard"

Step "a selected password goes with the program"
StartSelectionKeeper
StartPellox
FindWindow
Generate
SelectPassword
WaitFor 5 "the selected password as the PRIMARY selection" PrimaryReads "$PASSWORD"
RequestClose
ExpectServing
TakeClipboard "copied after the selection"
ExpectEnded 5 "another program took the clipboard"
if primary=$(ReadPrimary); then
    [ "$primary" != "$PASSWORD" ] ||
        Fail "the password selected in the field is still offered as the PRIMARY selection after the end:"$'\n'"$(cat "$E2E_WORK/keeper")"
fi
StopProcess "$KEEPER_PID"
KEEPER_PID=""

Step "a second pellox generates"
StartPellox
FindWindow
Generate
RequestClose
ExpectServing
StartPellox
FindWindow
Generate
ExpectEnded 1 "a second pellox put its password on the clipboard"

Step "the display goes away"
RequestClose
ExpectServing
StopProcess "$XVFB_PID"
XVFB_PID=""
for ((tries = 20; tries > 0; tries--)); do
    IsRunningChild "$CLOSED_PID" || break
    sleep 0.05
done
! IsRunningChild "$CLOSED_PID" || Fail "pellox still runs 1s after its display went away"
# Qt ends a program whose display connection broke with status 1; that end is wanted.
wait "$CLOSED_PID" || true
CLOSED_PID=""
