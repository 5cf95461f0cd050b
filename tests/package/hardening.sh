#!/usr/bin/env bash
# The packaged programs pass hardening-check: position independent, stack protected, checked
# libc functions, read-only relocations, bound at start. hardening-check reports the checked
# functions as missing ("only unprotected functions found") also when the program was built
# with them but calls none whose buffer size the compiler knows, as its manual says; that
# verdict passes only if every compile command of the build had them (CompileFlags.cmake).
# Its lines on stack-clash and control-flow protection are shown, not judged: they depend on
# the code and on Debian's C start-up files (which carry no control-flow marking in Debian 12).
# A build without the checked functions (not optimised, or with AddressSanitizer) has its
# verdict shown, not judged.
# Needs PELLOX_FORTIFIED (1 or 0), PELLOX_CMAKE, PELLOX_COMPILE_FLAGS_CHECK and
# PELLOX_COMPILE_COMMANDS besides common.sh's.
source "$(dirname "$0")/common.sh"
checks=("Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding")
if [ "$PELLOX_FORTIFIED" = 1 ]; then
    checks+=("Fortify Source functions")
else
    echo "(this build has no checked libc functions: their line is not judged)"
fi
programs=("$ROOT"/usr/bin/*)
[ ${#programs[@]} -eq 2 ] || Fail "the package holds ${#programs[@]} programs, not pellox and pellox-cli"
status=0
for program in "${programs[@]}"; do
    report=$(hardening-check "$program" || true)
    printf '%s\n' "$report"
    for check in "${checks[@]}"; do
        verdict=$(sed -n "s/^ $check: //p" <<<"$report")
        case $verdict in
        yes*) ;;
        "unknown, no protectable libc functions used") ;;
        "no, only unprotected functions found!")
            if [ "$check" = "Fortify Source functions" ] &&
                "$PELLOX_CMAKE" -DCOMMANDS="$PELLOX_COMPILE_COMMANDS" -DFORTIFY=required \
                    -P "$PELLOX_COMPILE_FLAGS_CHECK" >/dev/null; then
                echo "  ($check: every object was compiled with _FORTIFY_SOURCE=2; none of" \
                    "$(basename "$program")'s calls has a buffer whose size is known when compiling:" \
                    "$(hardening-check --verbose "$program" | sed -n 's/^\tunprotected: //p' | paste -sd' '))"
            else
                echo "FAIL: $(basename "$program"): $check: $verdict" >&2
                status=1
            fi
            ;;
        *)
            echo "FAIL: $(basename "$program"): $check: ${verdict:-not reported}" >&2
            status=1
            ;;
        esac
    done
done
[ "$status" -eq 0 ] || Fail "the packaged programs lack hardening"
