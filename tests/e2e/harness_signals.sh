#!/usr/bin/env bash
# The harness signals only a running child that the scenario started itself: never an
# empty, zero, negative or garbled pid, this shell, another program's process, or a
# child that has already ended. No display is needed.
source "$(dirname "$0")/harness.sh"

for pid in "" 0 -1 1 "$$" "12 34" abc; do
    if IsRunningChild "$pid"; then
        Fail "«$pid» counts as a running child of the scenario"
    fi
done

true &
ended=$!
wait "$ended"
if IsRunningChild "$ended"; then
    Fail "a child that has ended counts as running"
fi

# A process that is not ours: the subshell that starts it ends at once, so it is no
# child of this shell. It notes a TERM in a file, and ends by itself after 3 s.
(
    bash -c 'trap "echo TERM >\"\$0.signalled\"; exit" TERM; echo ready >"$0.ready"; sleep 3 & wait' \
        "$E2E_WORK/stranger" >/dev/null 2>&1 </dev/null &
    echo $! >"$E2E_WORK/stranger"
)
stranger=$(cat "$E2E_WORK/stranger")
WaitFor 5 "the stranger to be ready" test -s "$E2E_WORK/stranger.ready"
if IsRunningChild "$stranger"; then
    Fail "another program's process counts as a child of the scenario"
fi
StopProcess "$stranger"
# A signal would be noted within milliseconds; give it half a second to show.
for ((i = 0; i < 10; i++)); do
    [ ! -e "$E2E_WORK/stranger.signalled" ] || Fail "StopProcess signalled a process that the scenario did not start"
    sleep 0.05
done

sleep 30 &
child=$!
IsRunningChild "$child" || Fail "a running child of the scenario is not recognised"
StopProcess "$child"
if IsRunningChild "$child"; then
    Fail "StopProcess left its child running"
fi
Step "only the scenario's own running child was signalled"
