# Drives pellox.exe from the unpacked zip (or as the installer installed it) under Wine, the
# way a Windows user does; sourced by each scenario after the Linux harness, whose display,
# clicks, clipboard and close it uses. Each scenario is a new Windows user: a Wine prefix of
# its own, created here, and no search path into the build, so the folder alone must hold
# what the program loads.

source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/wine-env.sh"

export WINEPREFIX="$E2E_WORK/prefix"
unset WINEPATH

# The Linux harness ends its processes; Wine's server outlives the program and goes last.
WineCleanup() {
    local status=$?
    [ -z "$PELLOX_PID" ] || StopProcess "$PELLOX_PID"
    PELLOX_PID=""
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    set +e
    (exit "$status")
    Cleanup
}
trap WineCleanup EXIT

# A new user's prefix.
CreatePrefix() {
    Step "creating a new Wine user"
    WineCreatePrefix "$E2E_WORK/wineboot.log" ||
        { cat "$E2E_WORK/wineboot.log" >&2; Fail "wineboot could not create the prefix"; }
}

# UseDpi DPI: Windows' display scale; every program started from here on takes it.
UseDpi() {
    Step "at $1 DPI"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >>"$E2E_WORK/reg.log" 2>&1 || Fail "could not set LogPixels to $1"
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
}

StartPellox() {
    [ -f "$PELLOX_E2E_PROGRAM" ] || Fail "no unpacked program at $PELLOX_E2E_PROGRAM"
    StartInWine "$PELLOX_E2E_PROGRAM"
}

# StartInWine COMMAND...: Pellox started under Wine by COMMAND, which lasts as long as it.
StartInWine() {
    env -u QT_QPA_PLATFORM wine "$@" </dev/null >"$E2E_WORK/pellox.log" 2>&1 &
    PELLOX_PID=$!
}

# Wine leaves the keyboard focus to a window manager and there is none: give it to the window
# as one would when the window appears. Wine activates the window on its own at its showing.
FindWindow() {
    WaitFor 10 "a visible window named Pellox" OneVisibleWindow
    xdotool windowfocus "$WINDOW"
    WaitFor 5 "the Pellox window to take the keyboard focus" HasInputFocus
}

readonly SETTINGS_KEY='HKCU\Software\Harvane\Pellox'

# The values under the settings key as NAME TYPE TEXT lines.
StoredValues() {
    wine reg query "$SETTINGS_KEY" 2>/dev/null | tr -d '\r' |
        awk '/^    [A-Za-z]+    REG_/ { sub(/^    /, ""); n = split($0, f, "    "); print f[1], f[2], f[3] }'
}

# ExpectStored NAME=TEXT...: the key holds exactly the stored values, every one REG_SZ, with
# these texts for the names given; and no settings file was written instead.
ExpectStored() {
    local values names all pair line
    values=$(StoredValues) || Fail "reg query found no key $SETTINGS_KEY"
    names=$(awk '{ print $1 }' <<<"$values" | sort | tr '\n' ' ')
    all=$(printf '%s\n' "${SETTING_NAMES[@]}" | sort | tr '\n' ' ')
    [ "$names" = "$all" ] || Fail "$SETTINGS_KEY holds «$names», not the stored values «$all»"
    awk '$2 != "REG_SZ" { exit 1 }' <<<"$values" || Fail "not every value is REG_SZ:"$'\n'"$values"
    for pair in "$@"; do
        line=$(awk -v name="${pair%%=*}" '$1 == name' <<<"$values")
        [ "$line" = "${pair%%=*} REG_SZ ${pair#*=}" ] ||
            Fail "${pair%%=*} is stored as «$line», expected «${pair%%=*} REG_SZ ${pair#*=}»"
    done
    [ -z "$(find "$WINEPREFIX/drive_c" -iname 'Harvane*' -print -quit)" ] ||
        Fail "a settings file was written: $(find "$WINEPREFIX/drive_c" -iname 'Harvane*')"
    Step "stored under $SETTINGS_KEY: $(tr '\n' ' ' <<<"$values")"
}

# The choices of a user who wants 40 letters, from the first-run choices: a typed length of
# 40, digits switched off, 生成 and close; and the values that the close stores.
mapfile -t FORTY_LETTERS < <(FirstRunWith FixNumber=40 Numeric=0)
[ "${#FORTY_LETTERS[@]}" -eq "${#SETTING_NAMES[@]}" ] || Fail "no first-run texts for the 40 letters"
readonly FORTY_LETTERS
ChooseFortyLetters() {
    # A click leaves the caret after «8»; Backspace takes it back.
    ClickControl $NUM_FIX
    PressKeys BackSpace
    TypeText 40
    ClickCheckBox $CHK_KIND2
    Generate
    ExpectLength 40
    ClosePellox
    ExpectStored "${FORTY_LETTERS[@]}"
}
