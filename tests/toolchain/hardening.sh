#!/usr/bin/env bash
# Every Linux program of this build is hardened as Debian's packages are: each compile command
# carries the flags (CompileFlags.cmake), and hardening-check finds each program position
# independent, stack protected, with read-only relocations bound at start. Checked libc
# functions are left to CompileFlags.cmake: whether a program calls one that the compiler could
# check depends on its code, not on how it was built.
# Usage: hardening.sh CMAKE BUILD-DIR
set -euo pipefail
cmake=$1 build=$2
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
"$cmake" -DCOMMANDS="$build/compile_commands.json" -P "$(dirname "$0")/CompileFlags.cmake"

# The programs that the build made; CMake's probes of the compiler and cpack's staged copies
# are not among them.
programs=()
while IFS= read -r -d '' file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ] && programs+=("$file")
done < <(find "$build" \( -name CMakeFiles -o -name _CPack_Packages \) -prune \
    -o -type f -perm -u+x -print0)
[ ${#programs[@]} -gt 0 ] || Fail "no program found in $build"
echo "${#programs[@]} programs"
hardening-check --nofortify --nocfprotection --quiet "${programs[@]}" ||
    Fail "programs without the hardening above"
