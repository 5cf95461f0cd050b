#!/usr/bin/env bash
# The unpacked programs answer --version and --help, pellox without a display, and their
# manual pages, in English and in Japanese, document every option that their help lists;
# pellox-cli composes passwords and refuses a bad option.
source "$(dirname "$0")/common.sh"
cli="$ROOT/usr/bin/pellox-cli"

# Run PROGRAM ARGS...: the program with no display to open a window on.
Run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$ROOT/usr/bin/$1" "${@:2}"; }

# OptionsSection PAGE HEADING: the rendered section, up to the next heading.
OptionsSection() {
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$1" 2>/dev/null | sed -n "/^$2\$/,/^[^ ]/p" | sed '$d'
}

for program in pellox pellox-cli; do
    version=$(Run "$program" --version 2>&1) || Fail "$program --version ended with status $?: $version"
    [ "$version" = "$program $PELLOX_VERSION" ] || Fail "$program --version prints «$version»"
    help=$(Run "$program" --help 2>&1) || Fail "$program --help ended with status $?: $help"
    [[ $help == "Usage: $program "* ]] || Fail "$program --help prints:"$'\n'"$help"
    options=$(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
    for page in "man1/$program.1.gz OPTIONS" "ja/man1/$program.1.gz オプション"; do
        read -r file heading <<<"$page"
        section=$(OptionsSection "$ROOT/usr/share/man/$file" "$heading")
        [ -n "$section" ] || Fail "the manual page $file has no $heading"
        for option in $options; do
            grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$section" || Fail "the manual page $file does not describe $option"
        done
    done
done

password=$("$cli" --length 12) || Fail "pellox-cli --length 12 ended with status $?"
[[ $password =~ ^[A-Za-z0-9]{12}$ ]] || Fail "pellox-cli --length 12 printed «$password»"

status=0
"$cli" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || Fail "a bad option ends pellox-cli with status $status, not 2"
