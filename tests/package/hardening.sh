#!/usr/bin/env bash
# The packaged programs pass hardening-check: position independent, stack protected, checked
# libc functions, read-only relocations, bound at start; any "no" among these fails.
# Its stack-clash line is judged by stack_clash.sh, on the code where hardening-check cannot
# tell. Its control-flow line is shown, not judged: no program built on Debian 12 or 13 can have
# it, as the C start-up files that every program links carry no IBT/SHSTK marking; nor is Debian
# 13's branch protection line, which only AArch64 programs can pass.
# A build without the checked functions (not optimised, or with AddressSanitizer) has its
# verdict shown, not judged.
# Needs PELLOX_FORTIFIED (1 or 0) besides common.sh's.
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
        *)
            echo "FAIL: $(basename "$program"): $check: ${verdict:-not reported}" >&2
            status=1
            ;;
        esac
    done
done
bash "$(dirname "$0")/stack_clash.sh" "${programs[@]}" || status=1
[ "$status" -eq 0 ] || Fail "the packaged programs lack hardening"
