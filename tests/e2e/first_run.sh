#!/usr/bin/env bash
# A first run with no settings file: 生成 gives 8 letters and digits, marked secret
# for clipboard managers; closing writes every stored value at its first-run text.
source "$(dirname "$0")/harness.sh"

StartDisplay
StartPellox
FindWindow

GenerateFirstRunPassword

Step "clipboard targets"
targets=$(ReadClipboard TARGETS) || Fail "the clipboard owner does not answer TARGETS"
grep -qx 'x-kde-passwordManagerHint' <<<"$targets" ||
    Fail "the clipboard does not offer x-kde-passwordManagerHint; it offers:"$'\n'"$targets"
hint=$(ReadClipboard x-kde-passwordManagerHint) || Fail "the password manager hint cannot be read"
[ "$hint" = secret ] || Fail "the password manager hint reads «$hint», not «secret»"
text=$(ReadClipboard UTF8_STRING) || Fail "the clipboard offers no UTF8_STRING text"
[ "$text" = "$PASSWORD" ] || Fail "the clipboard text «$text» differs from «$PASSWORD»"

Screenshot pellox

ClosePellox
saved=$(FirstRunWith) || Fail "no first-run texts"
ExpectSaved $saved
