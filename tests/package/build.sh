#!/usr/bin/env bash
# Makes the .deb from the build tree and unpacks it as dpkg would install it, for the
# package checks that follow.
# Usage: build.sh CPACK BUILD-DIR PACKAGE-DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
# The strictest umask: the modes in the package must not depend on who makes it.
umask 077
"$cpack" --config "$build/CPackConfig.cmake" -B "$out"
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages in $out, not one" >&2; exit 1; }
dpkg -x "${debs[0]}" "$out/unpacked"
echo "made ${debs[0]}"
