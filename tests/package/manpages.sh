#!/usr/bin/env bash
# Every installed program has a manual page in English and in Japanese, and man renders each
# without a warning: the Japanese ones in a UTF-8 locale, as a Japanese user reads them.
source "$(dirname "$0")/common.sh"
for binary in "$ROOT"/usr/bin/*; do
    for folder in man1 ja/man1; do
        page="$ROOT/usr/share/man/$folder/$(basename "$binary").1.gz"
        [ -f "$page" ] || Fail "$(basename "$binary") has no manual page in share/man/$folder"
        said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
            Fail "man cannot render $page: $said"
        [ -z "$said" ] || Fail "man warns on $folder/$(basename "$page"):"$'\n'"$said"
    done
done
# The Japanese pages are Japanese, and man reads them as UTF-8.
for page in "$ROOT"/usr/share/man/ja/man1/*.1.gz; do
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    grep -q '^名前$' <<<"$text" || Fail "$(basename "$page") in Japanese has no 名前 section:"$'\n'"$text"
done
