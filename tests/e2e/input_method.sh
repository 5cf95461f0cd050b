#!/usr/bin/env bash
# A Japanese input method left on (ibus with Mozc in hiragana): digits typed into the length
# fields land there as the digits typed, keys typed into the read-only password field put
# nothing there, and a pasted «１２» still reads as 12. Mozc refuses to run as root, so as root
# the input method and pellox run as nobody; in a process namespace of their own, which takes
# the daemon and Mozc's server down with pellox.
source "$(dirname "$0")/harness.sh"

readonly SESSION="$(dirname "$0")/InputMethodSession.sh"
NUM_RND1=$(PlaceOf numRnd1)
NUM_RND2=$(PlaceOf numRnd2)
OPT_NUM2=$(PlaceOf optNum2)
readonly NUM_RND1 NUM_RND2 OPT_NUM2

StartDisplay
PrepareSettings
mkdir -p "$E2E_WORK/home" "$E2E_WORK/runtime"
chmod 700 "$E2E_WORK/runtime"
as_user=()
session=$SESSION program=$PELLOX_E2E_PROGRAM
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod 711 "$E2E_WORK"
    # Copies that nobody may run, where the build may lie where only root may go (under /root).
    session=$E2E_WORK/InputMethodSession.sh program=$E2E_WORK/pellox
    cp "$SESSION" "$session"
    cp "$PELLOX_E2E_PROGRAM" "$program"
    cp "$XAUTHORITY" "$E2E_WORK/home/client.auth"
    chown -R nobody: "$E2E_WORK/config" "$E2E_WORK/home" "$E2E_WORK/runtime"
    namespace=(unshare --pid --fork --kill-child --mount-proc)
else
    cp "$XAUTHORITY" "$E2E_WORK/home/client.auth"
    namespace=(unshare --map-current-user --pid --fork --kill-child --mount-proc)
fi

# As StartPellox, under the input method and as the user above; Qt's input-method log tells
# that pellox's input method context is ibus's.
env -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE -u WAYLAND_DISPLAY -u QT_IM_MODULE \
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 HOME="$E2E_WORK/home" XAUTHORITY="$E2E_WORK/home/client.auth" \
    XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    QT_LOGGING_RULES='qt.qpa.input.methods=true' \
    "${namespace[@]}" "${as_user[@]}" bash "$session" "$program" >"$E2E_WORK/pellox.log" 2>&1 &
PELLOX_PID=$!
FindWindow
grep -q '^input method: ibus' "$E2E_WORK/pellox.log" || Fail "the input method did not come up"
WaitFor 5 "pellox's input method context to watch the daemon" grep -q 'qt.qpa.input.methods: socketWatcher' "$E2E_WORK/pellox.log"

Step "digits typed into numFix"
ClickControl $NUM_FIX
PressKeys BackSpace
TypeText 12
Generate
ExpectLength 12

Step "keys typed into the password field"
ClickControl $TXT_PASSWORD
TypeText 34
PressKeys Return ctrl+a ctrl+c
WaitFor 5 "the password field's text on the clipboard" ClipboardReads "$PASSWORD"

Step "digits typed into the range, a full-width «１２» pasted"
ClickControl $OPT_NUM2
TypeText 3
TakeClipboard "１２"
PressKeys Tab ctrl+v
ClosePellox
ExpectSaved NumOption=1 FixNumber=12 StNumber=3 EdNumber=12
