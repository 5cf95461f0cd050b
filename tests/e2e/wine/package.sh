#!/usr/bin/env bash
# Makes the zip as a release does (cpack) and unpacks it, so the scenarios start the program
# from the zip's own folder, not from the build tree.
# Usage: package.sh CMAKE CPACK BUILD-DIR OUT-DIR
set -euo pipefail
cmake=$1 cpack=$2 build=$3 out=$4
rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out"
zip=$(find "$out" -maxdepth 1 -name 'pellox-*-win64.zip')
[ -f "$zip" ] || { echo "FAIL: cpack made no pellox-*-win64.zip in $out" >&2; exit 1; }
echo "--- $(basename "$zip"): $(stat -c %s "$zip") bytes"
mkdir "$out/unpacked"
(cd "$out/unpacked" && "$cmake" -E tar xf "$zip")
echo "--- the zip's files"
(cd "$out/unpacked" && find . -type f | sort)
