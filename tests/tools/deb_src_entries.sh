#!/usr/bin/env bash
# tools/deb-src-entries on sample apt folders in a scratch folder, never on the machine's own:
# the derived entries are the expected ones, byte for byte, and apt itself reads them.
set -euo pipefail
derive="$(dirname "$0")/../../tools/deb-src-entries"
work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-deb-src.XXXXXX")
trap 'rm -rf "$work"' EXIT

Fail() {
    echo "FAIL: $*" >&2
    exit 1
}

apt="$work/etc"
mkdir -p "$apt/sources.list.d" "$work/lists/partial"
cat >"$apt/sources.list" <<'LIST'
# The main archive, several components.
deb http://deb.debian.org/debian bookworm main contrib non-free-firmware
#deb http://deb.debian.org/debian bookworm-backports main
	deb	http://updates.example/debian   bookworm-updates main   # tabs, blanks and a comment
deb-src http://deb.debian.org/debian bookworm main contrib non-free-firmware
LIST
# The entry that once came out as "URIs: signed-by=…]": two options in one bracket.
cat >"$apt/sources.list.d/security.list" <<'LIST'
deb [arch=amd64 signed-by=/usr/share/keyrings/KEYRING.gpg] http://MIRROR/debian-security bookworm-security main
deb [ arch=amd64,i386 trusted=no ] http://ports.example/debian bookworm main
LIST
cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
# A comment before the first stanza.

Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://both.example/debian
Suites: bookworm
Components: main

types: deb
uris: http://lower.example/debian
suites: bookworm
components: main
architectures: amd64
SOURCES
# A stanza at the end of a file without a blank line does not run into the next file's.
printf 'Types: deb\nURIs: http://vendor.example/apt\nSuites: stable\nComponents: main\nEnabled: no' \
    >"$apt/sources.list.d/vendor.sources"
printf 'Types: deb-src\nURIs: http://only-source.example/debian\nSuites: bookworm\nComponents: main\n' \
    >"$apt/sources.list.d/source-only.sources"

list=$("$derive" "$apt" list) || Fail "the list kind ended with status $?"
expected_list='deb-src http://updates.example/debian   bookworm-updates main
deb-src [arch=amd64 signed-by=/usr/share/keyrings/KEYRING.gpg] http://MIRROR/debian-security bookworm-security main
deb-src [ arch=amd64,i386 trusted=no ] http://ports.example/debian bookworm main'
[ "$list" = "$expected_list" ] || Fail "the one-line entries came out as:"$'\n'"$list"

sources=$("$derive" "$apt" sources) || Fail "the sources kind ended with status $?"
expected_sources='Types: deb-src
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
uris: http://lower.example/debian
suites: bookworm
components: main
architectures: amd64

Types: deb-src
URIs: http://vendor.example/apt
Suites: stable
Components: main
Enabled: no'
[ "$sources" = "$expected_sources" ] || Fail "the deb822 stanzas came out as:"$'\n'"$sources"

# apt reads the derived entries alone, and finds a source index for every suite and component.
out="$work/derived"
mkdir -p "$out/sources.list.d"
printf '%s\n' "$list" >"$out/sources.list.d/derived.list"
printf '%s\n' "$sources" >"$out/sources.list.d/derived.sources"
targets=$(apt-get -o Dir::Etc="$out" -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::Parts=/dev/null \
    -o Dir::State::Lists="$work/lists" indextargets --no-release-info \
    --format '$(CREATED_BY) $(SITE) $(RELEASE) $(COMPONENT)' 2>&1) || Fail "apt refuses the derived entries: $targets"
expected_targets='Sources http://MIRROR/debian-security bookworm-security main
Sources http://deb.debian.org/debian bookworm main
Sources http://deb.debian.org/debian bookworm-updates main
Sources http://deb.debian.org/debian bookworm contrib
Sources http://deb.debian.org/debian bookworm-updates contrib
Sources http://lower.example/debian bookworm main
Sources http://ports.example/debian bookworm main
Sources http://updates.example/debian bookworm-updates main
Sources http://mirror.example/debian bookworm main
Sources http://mirror.example/debian bookworm-updates main
Sources http://mirror.example/debian bookworm contrib
Sources http://mirror.example/debian bookworm-updates contrib'
[ "$(sort -u <<<"$targets")" = "$(sort -u <<<"$expected_targets")" ] ||
    Fail "apt reads the derived entries as:"$'\n'"$(sort -u <<<"$targets")"

# A folder without entries gives none; an unknown kind is refused.
mkdir -p "$work/empty/sources.list.d"
[ -z "$("$derive" "$work/empty" list)" ] && [ -z "$("$derive" "$work/empty" sources)" ] ||
    Fail "an apt folder without entries gave some"
status=0
"$derive" "$apt" other 2>/dev/null || status=$?
[ "$status" -eq 2 ] || Fail "an unknown kind ended with status $status, not 2"
echo "derived $(wc -l <<<"$list") one-line entries and $(grep -c '^Types:' <<<"$sources") stanzas"
