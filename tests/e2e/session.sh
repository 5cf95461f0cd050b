# Sourced first by a scenario that runs in a D-Bus session of its own, as a desktop session
# gives one: `source session.sh SECONDS "$@"` runs the scenario again inside a new session
# bus and ends it after SECONDS; inside that session it returns at once.
if [ -z "${PELLOX_E2E_SESSION:-}" ]; then
    export PELLOX_E2E_SESSION=1
    exec timeout "$1" dbus-run-session -- bash "$0" "${@:2}"
fi
