#!/usr/bin/env bash
# The hardening in every build type, Debian's whole set: each configures the probe program with
# the project's hardening, builds it, has CompileFlags.cmake judge its compile commands and
# hardening-check the program. An AddressSanitizer build has no checked libc functions, which
# would clash with its own; the others have them when they are optimised.
# Usage: build_types.sh CMAKE CXX-COMPILER SOURCE-DIR WORK-DIR
set -euo pipefail
cmake=$1 compiler=$2 source=$3 work=$4
here=$(dirname "$0")
source "$here/hardening_only.sh"
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
# Each build: its name, its build type and its compiler flags.
builds=("Debug Debug" "Release Release" "RelWithDebInfo RelWithDebInfo" "MinSizeRel MinSizeRel"
    "Release-asan Release -fsanitize=address")
for build in "${builds[@]}"; do
    read -r name type flags <<<"$build"
    echo "--- $name"
    folder="$work/$name"
    "$cmake" -S "$here/probe" -B "$folder" -G Ninja -DPELLOX_SOURCE_DIR="$source" \
        -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_FLAGS="${flags:-}" \
        -DCMAKE_EXE_LINKER_FLAGS="${flags:-}" >"$folder.log" 2>&1 ||
        Fail "$name: the probe does not configure:"$'\n'"$(tail -n 20 "$folder.log")"
    "$cmake" --build "$folder" >>"$folder.log" 2>&1 ||
        Fail "$name: the probe does not build:"$'\n'"$(tail -n 20 "$folder.log")"
    "$cmake" -DCOMMANDS="$folder/compile_commands.json" -P "$here/CompileFlags.cmake"
    checks=(pie stackprotector relro bindnow)
    case $name in
    Debug | *-asan) ;;
    *) checks+=(fortify) ;;
    esac
    mapfile -t skip < <(HardeningOnly "${checks[@]}")
    [ ${#skip[@]} -gt 0 ] || Fail "hardening-check's own checks cannot be read"
    hardening-check "${skip[@]}" --quiet "$folder/probe" || Fail "$name: the probe lacks the hardening above"
done
rm -rf "$work"
