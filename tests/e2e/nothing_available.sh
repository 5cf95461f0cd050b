#!/usr/bin/env bash
# With letters and digits clicked off (symbols are off from the start), 生成 only
# beeps: the clipboard keeps the password of the generation before.
source "$(dirname "$0")/harness.sh"

StartDisplay
StartPellox
FindWindow

Generate
before=$PASSWORD
ClickCheckBox $CHK_KIND1
ClickCheckBox $CHK_KIND2
ExpectBellOn "生成 with no kind of character" ClickControl $CMD_MAKE
after=$(ReadClipboard) || Fail "the clipboard lost its owner after the beep"
[ "$after" = "$before" ] || Fail "the clipboard changed from «$before» to «$after» after the beep"

ClosePellox
ExpectSaved Alpha=0 Numeric=0 Mark=0
