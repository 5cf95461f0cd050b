#!/usr/bin/env bash
# Every installed program has a manual page in English and in Japanese, and man renders each
# without a warning: the English ones in any locale (plain ASCII under LANG=C, and in Japanese
# UTF-8), the Japanese ones in a UTF-8 locale, as a Japanese user reads them.
source "$(dirname "$0")/common.sh"
# The Japanese locale, made in a scratch folder where the machine has not made it.
locales=$(mktemp -d "${TMPDIR:-/tmp}/pellox-locales.XXXXXX")
trap 'rm -rf "$locales"' EXIT
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || Fail "localedef cannot make ja_JP.UTF-8"
export LOCPATH=$locales

# Render LOCALE PAGE: man's warnings on stderr, the page on stdout.
Render() {
    LANG=$1 LC_ALL=$1 MANWIDTH=80 man --warnings -l "$2"
}
for binary in "$ROOT"/usr/bin/*; do
    program=$(basename "$binary")
    for case in "man1 C" "man1 ja_JP.UTF-8" "ja/man1 C.UTF-8" "ja/man1 ja_JP.UTF-8"; do
        read -r folder locale <<<"$case"
        page="$ROOT/usr/share/man/$folder/$program.1.gz"
        [ -f "$page" ] || Fail "$program has no manual page in share/man/$folder"
        said=$(Render "$locale" "$page" 2>&1 >/dev/null) || Fail "man cannot render $page under $locale: $said"
        [ -z "$said" ] || Fail "man warns on $folder/$program.1.gz under $locale:"$'\n'"$said"
    done
    # Under LANG=C the English page is whole ASCII: no caption left as an empty quote.
    text=$(Render C "$ROOT/usr/share/man/man1/$program.1.gz" 2>/dev/null)
    ! grep -n -e '""' -e '[^ -~]' <<<"$text" || Fail "man1/$program.1.gz under LANG=C has what it cannot show"
done
# The window's English page gives its captions in Japanese where the locale shows them.
Render ja_JP.UTF-8 "$ROOT/usr/share/man/man1/pellox.1.gz" 2>/dev/null | grep -q '“生成”' ||
    Fail "man1/pellox.1.gz in Japanese UTF-8 does not show the caption 生成"
# The Japanese pages are Japanese, and man reads them as UTF-8.
for page in "$ROOT"/usr/share/man/ja/man1/*.1.gz; do
    text=$(Render C.UTF-8 "$page" 2>/dev/null)
    grep -q '^名前$' <<<"$text" || Fail "$(basename "$page") in Japanese has no 名前 section:"$'\n'"$text"
done
