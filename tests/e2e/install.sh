#!/usr/bin/env bash
# Installs the build into a fresh prefix, so the scenarios start the program as
# installed, not as it lies in the build tree.
# Usage: install.sh CMAKE BUILD-DIR PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix"
[ -x "$prefix/bin/pellox" ] || { echo "FAIL: the install put no program at $prefix/bin/pellox" >&2; exit 1; }
