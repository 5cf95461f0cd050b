#!/usr/bin/env bash
# The installer and the uninstaller when things are not tidy, silently (/S) as a script runs
# them: an install over Pellox while it runs from the installed folder (the window, then
# pellox-cli), an uninstall while it runs, and an older version over a newer one. Each ends
# with the status 2 and changes nothing: the same files in the folder, the same Apps &
# features entry and shortcut, the same stored choices. Once Pellox is closed, the install
# and the uninstall go through, and the stored choices stay.
source "$(dirname "$0")/installing.sh"
: "${PELLOX_E2E_CPACK:?cpack is not given}"
: "${PELLOX_E2E_BUILD:?the build folder is not given}"

# What an install leaves behind: each file of the folder with its hash, the entry, the shortcut
# and the stored choices.
Snapshot() {
    (cd "$INSTALLED" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    wine reg query "$UNINSTALL_KEY" 2>&1 | tr -d '\r' || true
    sha256sum "$SHORTCUT" 2>&1 || true
    StoredChoicesOrWhyNot
}

# A reg query started while the machine is busy may fail on its own now and then; the key
# counts as gone only when three reads a second apart miss it, and the last one's words show.
StoredChoicesOrWhyNot() {
    local try
    for try in 1 2 3; do
        StoredValues 2>/dev/null && return
        sleep 1
    done
    echo "no stored choices: $(wine reg query "$SETTINGS_KEY" 2>&1 | tr -d '\r' | tail -1)"
}

# ExpectUnchanged WHAT COMMAND...: the snapshot taken before COMMAND still holds after it;
# sets STATUS to COMMAND's exit status.
ExpectUnchanged() {
    local what=$1
    shift
    Snapshot >"$E2E_WORK/before"
    STATUS=0
    "$@" || STATUS=$?
    # An uninstaller works from a copy of itself that outlives it: give the copy its time.
    sleep 3
    Snapshot >"$E2E_WORK/after"
    diff "$E2E_WORK/before" "$E2E_WORK/after" >"$E2E_WORK/snapshot.diff" ||
        Fail "$what (status $STATUS) changed what was installed:"$'\n'"$(cat "$E2E_WORK/snapshot.diff")"
    Step "$what: status $STATUS, nothing changed"
}

# Quietly COMMAND...: COMMAND with its output in the scenario's log rather than the test's.
Quietly() { "$@" </dev/null >>"$E2E_WORK/refused.log" 2>&1; }

# ExpectRefused WHAT COMMAND...: as ExpectUnchanged, and COMMAND ends with the status 2, which
# the README gives scripts for a setup refused.
ExpectRefused() {
    ExpectUnchanged "$@"
    [ "$STATUS" -eq 2 ] || Fail "$1 ended with the status $STATUS, not 2"
}

# RefusedUninstalls WHAT: the silent uninstall in place (_?=), as the installer and a script
# that waits for it run it, ends with the status 2; run from its own file, NSIS's
# launcher ends at once with 0 and leaves the work to a copy, which must change nothing either.
RefusedUninstalls() {
    ExpectRefused "a silent uninstall in place while $1 runs" \
        Quietly wine "$INSTALLED/Uninstall.exe" /S "_?=$INSTALLED_WINDOWS"
    ExpectUnchanged "a silent uninstall while $1 runs" Quietly wine "$INSTALLED/Uninstall.exe" /S
}

# The installer run as a user runs it, over the running window: インストール on its first page;
# it asks that Pellox be closed; 再試行 with Pellox still open asks again; キャンセル ends it.
AskedAndCancelled() {
    wine "$PELLOX_E2E_INSTALLER" </dev/null >"$E2E_WORK/asked.log" 2>&1 &
    local setup_pid=$! page question
    WaitFor 20 "the installer's first page" SetupWindowsShown 1
    page=$(SetupWindows)
    PressInSetup "$page" Return
    WaitFor 20 "the installer to ask that Pellox be closed" SetupWindowsShown 2
    question=$(SetupWindows | grep -vx "$page")
    PressInSetup "$question" Return
    AskedAgain() { SetupWindowsShown 2 && [ "$(SetupWindows | grep -vx "$page")" != "$question" ]; }
    WaitFor 20 "the installer to ask again after 再試行" AskedAgain
    PressInSetup "$(SetupWindows | grep -vx "$page")" Escape
    EndedSetup() { ! kill -0 "$setup_pid" 2>/dev/null; }
    WaitFor 20 "the installer to end after キャンセル" EndedSetup
    wait "$setup_pid"
}

# pellox-cli from the installed folder, blocked on a pipe that nobody reads, as one piped into
# a pager that waits.
CLI_PID=""
StartBlockedCli() {
    mkfifo "$E2E_WORK/blocked"
    wine "$INSTALLED_WINDOWS\\pellox-cli.exe" --count 1000000000 >"$E2E_WORK/blocked" 2>/dev/null &
    CLI_PID=$!
    exec 8<"$E2E_WORK/blocked"
    CliRunning() { pgrep -f 'Programs\\Pellox\\pellox-cli\.exe' >/dev/null; }
    WaitFor 10 "pellox-cli.exe to run from the installed folder" CliRunning
}
StopBlockedCli() {
    exec 8<&-
    StopProcess "$CLI_PID"
    CLI_PID=""
}

# The installer of a later version, made from the same build with another version number.
NewerInstaller() {
    local version=9.0.0 out=$E2E_WORK/newer
    "$PELLOX_E2E_CPACK" --config "$PELLOX_E2E_BUILD/CPackConfig.cmake" -G NSIS -B "$out" \
        -D CPACK_PACKAGE_VERSION=$version -D CPACK_PACKAGE_VERSION_MAJOR=9 \
        -D CPACK_PACKAGE_VERSION_MINOR=0 -D CPACK_PACKAGE_VERSION_PATCH=0 \
        -D CPACK_PACKAGE_FILE_NAME=pellox-$version-win64 >"$E2E_WORK/newer.log" 2>&1 ||
        Fail "cpack made no installer of version $version: $(tail -20 "$E2E_WORK/newer.log")"
    NEWER_INSTALLER=$out/pellox-$version-win64.exe
    NEWER_VERSION=$version
}

StartDisplay
CreatePrefix

Step "silent install, then Pellox started from the installed folder"
InstallFirst
StartFromShortcut
FindWindow
GenerateFirstRunPassword

ExpectRefused "a silent install while pellox.exe runs" Quietly wine "$PELLOX_E2E_INSTALLER" /S
RefusedUninstalls pellox.exe
ExpectRefused "an install over the running window, asked, retried and cancelled" AskedAndCancelled
ClosePellox
ExpectStored

StartBlockedCli
ExpectRefused "a silent install while pellox-cli.exe runs" Quietly wine "$PELLOX_E2E_INSTALLER" /S
RefusedUninstalls pellox-cli.exe
StopBlockedCli

Step "an older version silently over a newer one"
NewerInstaller
Install "$NEWER_INSTALLER"
[ "$(UninstallValue DisplayVersion)" = "$NEWER_VERSION" ] ||
    Fail "the install of $NEWER_VERSION left the entry at «$(UninstallValue DisplayVersion)»"
ExpectRefused "version $PELLOX_E2E_VERSION silently over $NEWER_VERSION" Quietly wine "$PELLOX_E2E_INSTALLER" /S

Step "with Pellox closed, the silent uninstall goes through"
wine "$INSTALLED/Uninstall.exe" /S </dev/null >"$E2E_WORK/uninstall.log" 2>&1 ||
    Fail "the silent uninstall failed: $(cat "$E2E_WORK/uninstall.log")"
UninstallerDone() { [ ! -e "$INSTALLED/Uninstall.exe" ] && [ ! -e "$SHORTCUT" ]; }
WaitFor 30 "the uninstaller to remove its files and the shortcut" UninstallerDone
ExpectStored
