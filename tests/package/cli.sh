#!/usr/bin/env bash
# The unpacked pellox-cli runs, and its manual page documents every option its help lists.
source "$(dirname "$0")/common.sh"
cli="$ROOT/usr/bin/pellox-cli"

help=$("$cli" --help) || Fail "pellox-cli --help ended with status $?"
[[ $help == "Usage: pellox-cli "* ]] || Fail "pellox-cli --help prints:"$'\n'"$help"

password=$("$cli" --length 12) || Fail "pellox-cli --length 12 ended with status $?"
[[ $password =~ ^[A-Za-z0-9]{12}$ ]] || Fail "pellox-cli --length 12 printed «$password»"

status=0
"$cli" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || Fail "a bad option ends pellox-cli with status $status, not 2"

options=$(MANWIDTH=200 man -l "$ROOT/usr/share/man/man1/pellox-cli.1.gz" 2>/dev/null |
    sed -n '/^OPTIONS/,/^[A-Z]/p')
[ -n "$options" ] || Fail "the manual page of pellox-cli has no OPTIONS"
for option in $(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$options" || Fail "the manual page does not describe $option"
done
