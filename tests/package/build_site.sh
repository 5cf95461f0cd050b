#!/usr/bin/env bash
# Configures and builds the programs alone in a tree of their own, with the settings given
# (a homepage and a screenshot address, say), and makes and unpacks their .deb as build.sh
# does, so that the package checks can judge a package built so as well.
# Usage: build_site.sh CMAKE CPACK SOURCE-DIR BUILD-DIR PACKAGE-DIR [-DNAME=VALUE...]
set -euo pipefail
cmake=$1 cpack=$2 source=$3 build=$4 out=$5
shift 5
rm -rf "$build"
"$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLOX_TESTS=OFF "$@" >/dev/null
"$cmake" --build "$build" >"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
exec bash "$(dirname "$0")/build.sh" "$cpack" "$build" "$out"
