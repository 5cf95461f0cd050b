#!/usr/bin/env bash
# tools/release's SHA256SUMS, written over stand-ins of the release's files in a scratch folder
# beside the logs that the release leaves there: it names the tarball, the .deb, the zip and the
# installer, each once and nothing else, and each sum is that file's.
set -euo pipefail
release="$(dirname "$0")/../../tools/release"
work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-sums.XXXXXX")
trap 'rm -rf "$work"' EXIT
four=(pellox-1.2.3.tar.xz pellox_1.2.3_amd64.deb pellox-1.2.3-win64.zip pellox-1.2.3-win64.exe)
for file in "${four[@]}" app.log windows.log; do
    printf 'stand-in for %s\n' "$file" >"$work/$file"
done

bash "$release" --sums "$work" || { echo "FAIL: tools/release --sums ended with status $?" >&2; exit 1; }
named=$(awk '{ print $2 }' "$work/SHA256SUMS" | sort)
expected=$(printf '%s\n' "${four[@]}" | sort)
[ "$named" = "$expected" ] ||
    { echo "FAIL: SHA256SUMS names «$(echo $named)», not the four files «$(echo $expected)»" >&2; exit 1; }
(cd "$work" && sha256sum --quiet -c SHA256SUMS) || { echo "FAIL: a sum of SHA256SUMS is wrong" >&2; exit 1; }
echo "SHA256SUMS covers the four files"
