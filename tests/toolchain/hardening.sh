#!/usr/bin/env bash
# Every Linux program of this build is hardened as Debian's packages are: each compile command
# carries the flags (CompileFlags.cmake), and hardening-check finds each program position
# independent, with read-only relocations bound at start. The stack protector and the checked
# libc functions are left to CompileFlags.cmake here: whether a program has a function with an
# array to guard, or a call that the compiler could check, depends on its code (a small test
# helper may have neither), not on how it was built. package.hardening judges both on the
# packaged programs.
# Usage: hardening.sh CMAKE BUILD-DIR
set -euo pipefail
cmake=$1 build=$2
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
"$cmake" -DCOMMANDS="$build/compile_commands.json" -P "$(dirname "$0")/CompileFlags.cmake"

# The programs that the build made; CMake's probes of the compiler, cpack's staged copies and
# the other builds (and their packages) that the package tests make inside it are not among them.
programs=()
while IFS= read -r -d '' file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ] && programs+=("$file")
done < <(find "$build" \( -name CMakeFiles -o -name _CPack_Packages -o -name other-site -o -name package-other-site -o -name reproducible \) -prune \
    -o -type f -perm -u+x -print0)
[ ${#programs[@]} -gt 0 ] || Fail "no program found in $build"
echo "${#programs[@]} programs"
source "$(dirname "$0")/hardening_only.sh"
mapfile -t skip < <(HardeningOnly pie relro bindnow)
[ ${#skip[@]} -gt 0 ] || Fail "hardening-check's own checks cannot be read"
hardening-check "${skip[@]}" --quiet "${programs[@]}" ||
    Fail "programs without the hardening above"
