#!/usr/bin/env bash
# Judges hardening-check's stack-clash line of each PROGRAM. "yes" passes. hardening-check
# knows only the probing loop that large or dynamic allocations get, so a program without one
# is "unknown": it passes when the code shows the protection all the same, every allocation of
# a page or more on the stack followed at once by its probe, and no allocation of a size known
# only at run time (which the loop would have probed). GCC up to 14 probes a quadword, GCC 16 a
# byte. Anything else fails.
# Usage: stack_clash.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    verdict=$( (hardening-check "$program" || true) | sed -n 's/^ Stack clash protection: //p')
    case $verdict in
    yes*) echo "$(basename "$program"): stack clash protection: $verdict" ;;
    "unknown, no -fstack-clash-protection instructions found")
        unprobed=$(objdump -d --no-show-raw-insn -M intel "$program" | awk '
            function Report(why) { print why; found = 1 }
            waiting { waiting = 0; if ($0 !~ /[ \t]or[ \t]+(BYTE|DWORD|QWORD) PTR \[rsp(\+0x[0-9a-f]+)?\],0x0$/) Report("no probe after " pending) }
            /[ \t]sub[ \t]+rsp,0x[0-9a-f]+$/ {
                # 0x1000 and more (objdump writes no leading zeros), and not a negative one,
                # which gives back.
                size = $NF; sub(/^rsp,0x/, "", size)
                if (length(size) >= 4 && !(length(size) == 16 && size ~ /^[89a-f]/)) { waiting = 1; pending = $0 }
            }
            /[ \t]sub[ \t]+rsp,[a-z][a-z0-9]*$/ { Report("an allocation of a size known at run time: " $0) }
            END { exit found }') || true
        if [ -n "$unprobed" ]; then
            echo "FAIL: $(basename "$program"): stack clash protection: $verdict, and the code has none:" >&2
            head -5 <<<"$unprobed" >&2
            status=1
        else
            probes=$(objdump -d --no-show-raw-insn -M intel "$program" | grep -cE '\sor\s+(BYTE|DWORD|QWORD) PTR \[rsp(\+0x[0-9a-f]+)?\],0x0$' || true)
            echo "$(basename "$program"): stack clash protection: $verdict; every page allocated on the stack is probed ($probes probes)"
        fi
        ;;
    *)
        echo "FAIL: $(basename "$program"): stack clash protection: ${verdict:-not reported}" >&2
        status=1
        ;;
    esac
done
exit "$status"
