#!/usr/bin/env bash
# Every installed program has a manual page, and man renders each without a warning.
source "$(dirname "$0")/common.sh"
for binary in "$ROOT"/usr/bin/*; do
    page="$ROOT/usr/share/man/man1/$(basename "$binary").1.gz"
    [ -f "$page" ] || Fail "$(basename "$binary") has no manual page"
    said=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || Fail "man cannot render $page: $said"
    [ -z "$said" ] || Fail "man warns on $(basename "$page"):"$'\n'"$said"
done
