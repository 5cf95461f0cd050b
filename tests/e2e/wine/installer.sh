#!/usr/bin/env bash
# A new Windows user installs Pellox with the installer, silently (/S): the files of the zip
# land under the user's own programs folder, with a Start-menu shortcut and an entry in Apps &
# features. Started from the shortcut, 生成 and close store the choices; a second
# install over the first keeps them and starts with them; the silent uninstall removes every
# file it installed, the shortcut and the entry, and leaves the stored choices and a file the
# user put into the folder.
source "$(dirname "$0")/installing.sh"

# The installed folder holds the zip's files and the uninstaller; the entry names it.
ExpectInstalled() {
    local folder=$1 size
    diff <(Files "$ZIP_FOLDER") <(Files "$folder" | grep -vx './Uninstall.exe') >"$E2E_WORK/files.diff" ||
        Fail "the installed folder differs from the zip's:"$'\n'"$(cat "$E2E_WORK/files.diff")"
    [ -f "$folder/Uninstall.exe" ] || Fail "no uninstaller in $folder"
    [ -f "$SHORTCUT" ] || Fail "no Start-menu shortcut at $SHORTCUT"
    # A shortcut keeps its target and its icon's file as Windows paths, in UTF-16, each
    # after its length.
    strings -el "$SHORTCUT" | grep -qiF "$INSTALLED_WINDOWS\\pellox.exe" ||
        Fail "the shortcut does not point at $INSTALLED_WINDOWS\\pellox.exe: $(strings -el "$SHORTCUT" | tr '\n' ' ')"
    local pair
    for pair in "DisplayName=Pellox" "DisplayVersion=$PELLOX_E2E_VERSION" "Publisher=Harvane" \
        "DisplayIcon=$INSTALLED_WINDOWS\\pellox.exe,0" "UninstallString=\"$INSTALLED_WINDOWS\\Uninstall.exe\"" \
        "QuietUninstallString=\"$INSTALLED_WINDOWS\\Uninstall.exe\" /S"; do
        [ "$(UninstallValue "${pair%%=*}")" = "${pair#*=}" ] ||
            Fail "Apps & features has ${pair%%=*} «$(UninstallValue "${pair%%=*}")», not «${pair#*=}»"
    done
    # The size it shows, in KiB, is the folder's, give or take what rounding does per file.
    size=$(($(UninstallValue EstimatedSize)))
    local actual=$(($(du -sb "$folder" | cut -f1) / 1024))
    ((size > actual * 9 / 10 && size < actual * 11 / 10)) ||
        Fail "Apps & features gives an EstimatedSize of $size KiB for a folder of $actual KiB"
    Step "installed in $INSTALLED_WINDOWS ($size KiB), shortcut and Apps & features entry in place"
}

StartDisplay
CreatePrefix

Step "silent install"
InstallFirst
ExpectInstalled "$INSTALLED"
# The uninstaller as Explorer shows it: Pellox's icon, as the installer has, and a description
# of its own.
/usr/bin/python3 "$PELLOX_E2E_RESOURCES" "$ZIP_FOLDER" "$PELLOX_E2E_VERSION" "$PELLOX_E2E_COPYRIGHT" \
    "$PELLOX_E2E_INSTALLER" "$PELLOX_E2E_DESCRIPTIONS" "$INSTALLED/Uninstall.exe" >"$E2E_WORK/resources.log" 2>&1 ||
    Fail "the installed uninstaller's resources:"$'\n'"$(grep FAIL "$E2E_WORK/resources.log")"
Step "$(grep -o "^Uninstall.exe: {'0409': {[^}]*FileDescription': '[^']*'" "$E2E_WORK/resources.log")"

Step "started from the Start-menu shortcut"
StartFromShortcut
FindWindow
GenerateFirstRunPassword
ChooseFortyLetters

Step "a second install over the first"
Install
ExpectInstalled "$INSTALLED"
ExpectStored "${FORTY_LETTERS[@]}"
StartFromShortcut
FindWindow
Generate
ExpectLength 40
ExpectCharsFrom "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" "the letters"
ClosePellox

# MoveTo WINDOWS-FOLDER: a silent install into another folder (/D=) moves Pellox there.
MoveTo() {
    local from=$INSTALLED
    Install "$PELLOX_E2E_INSTALLER" "/D=$1"
    INSTALLED_WINDOWS=$(UninstallValue InstallLocation)
    [ "$INSTALLED_WINDOWS" = "$1" ] || Fail "the move to $1 left the entry at «$INSTALLED_WINDOWS»"
    INSTALLED=$(UnixPath "$1")
    [ -f "$INSTALLED/pellox.exe" ] || Fail "the move to $1 put no pellox.exe there"
    [ ! -e "$from" ] || Fail "the move to $1 left $from: $(cd "$from" && find . | tr '\n' ' ')"
}
Step "moved into a folder that the install makes, then into a folder of the user's"
drive_c=$(UnixPath 'C:\')
MoveTo 'C:\Tools\Pellox'
mkdir "$drive_c/Mine"
MoveTo 'C:\Mine\Pellox'
# The install made C:\Tools for its folder: emptied, it goes. C:\Mine was the user's: it stays.
[ ! -e "$drive_c/Tools" ] || Fail "the move out of C:\\Tools\\Pellox left the folder C:\\Tools that the install made"
default_folder=$PROGRAMS/Local/Programs/Pellox
MoveTo "$(wine winepath -w "$default_folder" 2>/dev/null | tr -d '\r')"
[ -d "$drive_c/Mine" ] || Fail "the move out of C:\\Mine\\Pellox removed the user's own folder C:\\Mine"
Step "C:\\Tools, made by the install, went; C:\\Mine, the user's, stayed"

Step "silent uninstall, with a file of the user's own in the folder"
echo "mine" >"$INSTALLED/notes.txt"
# The uninstaller copies itself away and removes the files from there: wait for that.
wine "$INSTALLED/Uninstall.exe" /S </dev/null >"$E2E_WORK/uninstall.log" 2>&1 ||
    Fail "the silent uninstall failed: $(cat "$E2E_WORK/uninstall.log")"
UninstallerDone() { [ ! -e "$INSTALLED/Uninstall.exe" ] && [ ! -e "$SHORTCUT" ]; }
WaitFor 30 "the uninstaller to remove its files and the shortcut" UninstallerDone
left=$(cd "$INSTALLED" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./notes.txt " ] || Fail "the uninstall left «$left» in the folder, not the user's notes.txt alone"
left=$(find "$PROGRAMS" -iname '*pellox*' ! -path "$INSTALLED" | head)
[ -z "$left" ] || Fail "the uninstall left $left"
! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || Fail "the Apps & features entry is still there"
ExpectStored "${FORTY_LETTERS[@]}"
