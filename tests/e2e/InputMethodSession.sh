#!/usr/bin/env bash
# Runs PROGRAM under an ibus daemon with Mozc switched on, as a Japanese user leaves it: the
# engine is mozc-jp and starts in hiragana. The daemon runs in the foreground, so that it and
# Mozc end with the process namespace that the scenario gives this session.
# Usage: InputMethodSession.sh PROGRAM    (HOME, XDG_CONFIG_HOME, DISPLAY and XAUTHORITY set)
set -euo pipefail

# ibus-daemon takes a parent of pid 1 for one that died and ends: the namespace's first process
# only waits.
if [ $$ -eq 1 ]; then
    bash "$0" "$@" &
    wait $!
    exit
fi

mkdir -p "$XDG_CONFIG_HOME/mozc"
printf '%s\n' 'engines {' '  name: "mozc-jp"' '  longname: "Mozc"' '  layout: "default"' \
    '  layout_variant: ""' '  layout_option: ""' '  rank: 80' '}' 'active_on_launch: True' \
    >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto"

ibus-daemon --panel=disable --xim=false --replace >"$XDG_CONFIG_HOME/ibus-daemon.log" 2>&1 &
for ((tries = 200; tries > 0; tries--)); do
    address=$(ibus address 2>/dev/null) && [ "$address" != "(null)" ] && ibus list-engine >/dev/null 2>&1 && break
    sleep 0.05
done
[ "$tries" -gt 0 ] || { echo "ibus-daemon did not come up:" >&2; cat "$XDG_CONFIG_HOME/ibus-daemon.log" >&2; exit 1; }
for ((tries = 200; tries > 0; tries--)); do
    ibus engine mozc-jp >/dev/null 2>&1 || true
    [ "$(ibus engine 2>/dev/null)" = mozc-jp ] && break
    sleep 0.05
done
[ "$tries" -gt 0 ] || { echo "ibus did not switch to mozc-jp" >&2; exit 1; }
echo "input method: ibus at $address, engine $(ibus engine)"

export IBUS_ADDRESS="$address" QT_IM_MODULE=ibus
exec "$1"
