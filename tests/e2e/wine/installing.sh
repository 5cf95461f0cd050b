# What the installer scenarios share: the installer run silently, the Apps & features entry
# read back, Windows paths turned into this machine's. Sourced after the Wine harness.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
: "${PELLOX_E2E_INSTALLER:?the installer is not given}"
: "${PELLOX_E2E_VERSION:?the version is not given}"

readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pellox'
readonly ZIP_FOLDER=$(dirname "$PELLOX_E2E_PROGRAM")

# Install [INSTALLER [SWITCH...]]: runs the installer (this build's unless another is given)
# silently, as the usual switch asks, with any other switches (/D=FOLDER), and expects it to
# succeed.
Install() {
    local installer=${1:-$PELLOX_E2E_INSTALLER}
    [ -f "$installer" ] || Fail "no installer at $installer"
    wine "$installer" /S "${@:2}" </dev/null >"$E2E_WORK/install.log" 2>&1 && return
    # Wine's loader now and then trips over its own teardown as a process ends (an ld.so
    # assertion in _dl_fini), after the installer has done its work: that status is Wine's, and
    # the checks that follow judge the install by what it left.
    grep -q "^Inconsistency detected by ld.so: dl-fini.c" "$E2E_WORK/install.log" &&
        ! grep -qv "^Inconsistency detected by ld.so: dl-fini.c" "$E2E_WORK/install.log" && return
    Fail "the silent install of $(basename "$installer") failed: $(cat "$E2E_WORK/install.log")"
}

# The installer's windows on screen: its page and, while it asks, its question.
SetupWindows() { xdotool search --onlyvisible --name '^Pellox .' 2>/dev/null || true; }
SetupWindowsShown() { [ "$(SetupWindows | wc -l)" -eq "$1" ]; }
# PressInSetup WINDOW KEY: KEY in one of the installer's windows, which takes the focus first.
# Wine may hand the focus to another of its windows after the request (the page, as the
# question shows over it), and a request to a window still being mapped is lost: the focus is
# asked for again until the window holds it.
PressInSetup() {
    FocusHeldBy() {
        [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ] && return
        xdotool windowfocus "$1" 2>/dev/null
        return 1
    }
    WaitFor 60 "the installer's window to take the focus" FocusHeldBy "$1"
    PressKeys "$2"
}

# UninstallValue NAME: the text of NAME in the Apps & features entry.
UninstallValue() {
    wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

# UnixPath WINDOWS-PATH
UnixPath() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }

Files() { (cd "$1" && find . -type f | sort); }

# The first silent install of a new user, into the user's own programs folder: sets
# INSTALLED_WINDOWS and INSTALLED (the folder, as Windows and as this machine name it) and
# SHORTCUT.
InstallFirst() {
    Install
    INSTALLED_WINDOWS=$(UninstallValue InstallLocation)
    [ -n "$INSTALLED_WINDOWS" ] || Fail "the install wrote no Apps & features entry under $UNINSTALL_KEY"
    INSTALLED=$(UnixPath "$INSTALLED_WINDOWS")
    PROGRAMS=$(UnixPath 'C:\users')/$(id -un)/AppData
    [ "$INSTALLED" = "$PROGRAMS/Local/Programs/Pellox" ] ||
        Fail "installed in $INSTALLED, not in the user's programs folder $PROGRAMS/Local/Programs"
    SHORTCUT="$PROGRAMS/Roaming/Microsoft/Windows/Start Menu/Programs/Pellox.lnk"
}

# InstalledPellox: sets PELLOX_WINE_PID to the pellox.exe of the installed folder that runs
# in this Wine user's prefix.
InstalledPellox() {
    local pid
    for pid in $(pgrep -f 'Programs\\Pellox\\pellox\.exe( |$)'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" ||
            continue
        PELLOX_WINE_PID=$pid
        return 0
    done
    return 1
}

# Opens the Start-menu shortcut as Explorer does. The program it starts is no child of this
# shell (Wine's start does not wait for a shortcut's program): the harness waits on a child
# that lasts as long as that pellox.exe, which gives no exit status of its own.
StartFromShortcut() {
    wine start /unix "$SHORTCUT" </dev/null >"$E2E_WORK/start.log" 2>&1 ||
        Fail "the shortcut did not open: $(cat "$E2E_WORK/start.log")"
    WaitFor 10 "the installed pellox.exe, started by the shortcut" InstalledPellox
    local pid=$PELLOX_WINE_PID
    (while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done) &
    PELLOX_PID=$!
}
