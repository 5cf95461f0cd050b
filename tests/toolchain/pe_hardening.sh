#!/usr/bin/env bash
# The Windows programs load at a random address, high in the 64-bit space, with data pages
# that cannot run (DllCharacteristics DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT), and their
# functions with buffers on the stack check them on return (mingw-w64's libssp linked in).
# Usage: pe_hardening.sh OBJDUMP NM PROGRAM.exe...
set -euo pipefail
objdump=$1 nm=$2
shift 2
status=0
for program in "$@"; do
    flags=$("$objdump" -p "$program" | awk '/^DllCharacteristics/ { on = 1; print; next }
        on && /^\t\t/ { print; next } { on = 0 }')
    echo "$(basename "$program"): $(paste -sd' ' <<<"$flags" | tr -s '\t ' ' ')"
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qw "$flag" <<<"$flags" || { echo "FAIL: $(basename "$program") lacks $flag" >&2; status=1; }
    done
    symbols=$("$nm" "$program")
    grep -qw __stack_chk_fail <<<"$symbols" ||
        { echo "FAIL: $(basename "$program") has no stack protector" >&2; status=1; }
done
exit "$status"
