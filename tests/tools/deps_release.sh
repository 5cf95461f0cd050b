#!/usr/bin/env bash
# tools/deps on a Debian release that it does not know: it names the releases it knows and
# exits 1 before it asks apt or dpkg anything (each stands in here, and tells if it was called).
# A release that it knows, given by PELLOX_DEBIAN_RELEASE, gets as far as dpkg.
set -euo pipefail
deps="$(dirname "$0")/../../tools/deps"
work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
for program in apt-get sudo dpkg-query; do
    printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$program" "$work" >"$work/$program"
    chmod +x "$work/$program"
done
failed=0
for release in forky sid; do
    status=0
    PATH="$work:$PATH" PELLOX_DEBIAN_RELEASE=$release bash "$deps" run 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: $release: status $status, not 1" >&2; failed=1; }
    grep -q "'$release' is not one that tools/deps knows: bookworm trixie\." "$work/err" ||
        { echo "FAIL: $release: the message does not name the releases: $(cat "$work/err")" >&2; failed=1; }
    [ ! -e "$work/called" ] || { echo "FAIL: $release: called $(cat "$work/called")" >&2; failed=1; }
    rm -f "$work/called"
done
# A release of the table on a machine of another: the names of that release are looked up.
PATH="$work:$PATH" PELLOX_DEBIAN_RELEASE=trixie bash "$deps" run >/dev/null 2>&1 || true
grep -qx dpkg-query "$work/called" || { echo "FAIL: trixie's names were not looked up" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "deps_release: all cases passed"
exit "$failed"
