#!/usr/bin/env bash
# A blind user's walk with Orca, Debian's screen reader, its speech read from its debug log
# (no sound device): the window is heard as the frame Pellox, Tab goes round every control
# that the layout lets the keyboard reach, each heard with its name, role and state; Up on
# the fixed length is heard as its new number, a checked box as checked, and after 生成 a
# message tells how many characters the new password has and that it is on the clipboard.
# Shift+Tab back to the password field reads the whole password.
source "$(dirname "$0")/session.sh" 55 "$@"
source "$(dirname "$0")/harness.sh"

StartDisplay
StartAccessibilityBus
StartPellox
FindWindow

# The keyboard's round in the fixed length mode once the symbols are on: the password field,
# the buttons and every box, one radio button of each group, and the fixed length field.
stops=$(awk '$1 ~ /^(txt|cmd|chk)/ { n++ } $1 ~ /^opt/ { groups[$6] = 1 } END { print n + length(groups) + 1 }' \
    <<<"$E2E_LAYOUT")
mkdir -p "$E2E_WORK/orca"
# Orca writes its debug log through a buffer; line by line, each thing it says is there at once.
echo 'import orca.debug; orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$E2E_WORK/orca/orca-customizations.py"
# Orca's own settings stay in the scenario's folders; its speech goes to the debug log alone,
# in English, whose role names AT-SPI gives too.
env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/config" XDG_DATA_HOME="$E2E_WORK/orca" \
    orca --user-prefs "$E2E_WORK/orca" --debug-file "$E2E_WORK/orca.log" >"$E2E_WORK/orca.out" 2>&1 &
ORCA_PID=$!
# Its log goes with the screenshots, to tell what it said.
StopOrca() {
    StopProcess "$ORCA_PID"
    mkdir -p "$PELLOX_E2E_ARTIFACTS"
    cp "$E2E_WORK/orca.log" "$PELLOX_E2E_ARTIFACTS/orca-speech.log"
}
WaitFor 20 "Orca to start speaking" grep -qsa "SPEECH OUTPUT: 'Screen reader on" "$E2E_WORK/orca.log"
Step "Tab round $stops controls"
/usr/bin/python3 "$(dirname "$0")/OrcaSpeech.py" "$E2E_WORK/orca.log" "$stops" ||
    { StopOrca; Fail "Orca did not say what a blind user needs to hear"; }
StopOrca
ClosePellox
