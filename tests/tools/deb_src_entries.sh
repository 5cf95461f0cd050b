#!/usr/bin/env bash
# tools/deb-src-entries on sample apt folders in a scratch folder, never on the machine's own:
# for each case of the table, the derived entries are the expected ones, byte for byte, and apt,
# reading the folder with them added, finds a source index for each binary one and none twice.
set -euo pipefail
derive="$(dirname "$0")/../../tools/deb-src-entries"
work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-deb-src.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial"
failed=0
Fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# apt's view of an apt folder: each index target as its type, archive, suite and component.
Targets() {
    apt-get -o Dir::Etc="$1" -o Dir::Etc::sourcelist=sources.list -o Dir::Etc::sourceparts=sources.list.d \
        -o Dir::State::Lists="$work/lists" indextargets --no-release-info \
        --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 2>"$work/apt.err"
}

# Case NAME EXPECTED-LIST EXPECTED-SOURCES [FILE CONTENT]...: the apt folder of the given
# files (named under etc/), and what each kind derives from it.
Case() {
    local name=$1 expected_list=$2 expected_sources=$3
    shift 3
    local apt="$work/$name/etc"
    mkdir -p "$apt/sources.list.d"
    while [ $# -gt 0 ]; do
        printf '%s' "$2" >"$apt/$1"
        shift 2
    done
    local list sources
    list=$("$derive" "$apt" list) || { Fail "$name: the list kind ended with status $?"; return; }
    sources=$("$derive" "$apt" sources) || { Fail "$name: the sources kind ended with status $?"; return; }
    [ "$list" = "$expected_list" ] || Fail "$name: the one-line entries came out as:"$'\n'"$list"
    [ "$sources" = "$expected_sources" ] || Fail "$name: the deb822 stanzas came out as:"$'\n'"$sources"

    cp -r "$apt" "$work/$name/with"
    [ -z "$list" ] || printf '%s\n' "$list" >"$work/$name/with/sources.list.d/zz-derived.list"
    [ -z "$sources" ] || printf '%s\n' "$sources" >"$work/$name/with/sources.list.d/zz-derived.sources"
    local targets
    targets=$(Targets "$work/$name/with") || { Fail "$name: apt refuses the derived entries: $(cat "$work/apt.err")"; return; }
    local binary source
    binary=$(awk '$1 == "deb" { print $2, $3, $4 }' <<<"$targets" | sort -u)
    source=$(awk '$1 == "deb-src" { print $2, $3, $4 }' <<<"$targets" | sort -u)
    [ -z "$(comm -23 <(echo "$binary") <(echo "$source"))" ] ||
        Fail "$name: apt finds no source index for:"$'\n'"$(comm -23 <(echo "$binary") <(echo "$source"))"
    ! grep 'Sources.*configured multiple times' "$work/apt.err" ||
        Fail "$name: apt finds a source index configured twice"
    echo "$name: $(grep -c . <<<"$list" || true) one-line entries, $(grep -c '^Types:' <<<"$sources" || true) stanzas"
}

Case one-line-entries \
    'deb-src http://updates.example/debian   bookworm-updates main
deb-src [arch=amd64 signed-by=/usr/share/keyrings/KEYRING.gpg] http://MIRROR/debian-security bookworm-security main
deb-src [ arch=amd64,i386 trusted=no ] http://ports.example/debian bookworm main' '' \
    sources.list '# The main archive, several components.
deb http://deb.debian.org/debian bookworm main contrib non-free-firmware
#deb http://deb.debian.org/debian bookworm-backports main
	deb	http://updates.example/debian   bookworm-updates main   # tabs, blanks and a comment
deb-src http://deb.debian.org/debian bookworm main contrib non-free-firmware
' \
    sources.list.d/security.list 'deb [arch=amd64 signed-by=/usr/share/keyrings/KEYRING.gpg] http://MIRROR/debian-security bookworm-security main
deb [ arch=amd64,i386 trusted=no ] http://ports.example/debian bookworm main
'

Case deb822-stanzas '' \
    'Types: deb-src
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
Components: main' \
    sources.list.d/debian.sources '# A comment before the first stanza.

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
' \
    sources.list.d/vendor.sources $'Types: deb\nURIs: http://vendor.example/apt\nSuites: stable\nComponents: main' \
    sources.list.d/zz-source-only.sources $'Types: deb-src\nURIs: http://only-source.example/debian\nSuites: bookworm\nComponents: main\n'

Case folded-types '' \
    'Types: deb-src
URIs: http://folded.example/debian
Suites: bookworm
Components: main' \
    sources.list.d/folded.sources $'Types:\n deb\nURIs: http://folded.example/debian\nSuites: bookworm\nComponents: main\n'

# apt reads one stanza, in which the second half's fields stand.
Case blank-line-in-stanza '' \
    'Types: deb-src
URIs: http://second.example/debian
Suites: bookworm
Components: main' \
    sources.list.d/blanks.sources $'Types: deb\nURIs: http://first.example/debian\nSuites: bookworm\nComponents: main\n  \t\nTypes: deb\nURIs: http://second.example/debian\nSuites: bookworm\nComponents: main\n'

Case names-apt-skips '' '' \
    'sources.list.d/my backup.list' $'deb http://backup.example/debian bookworm main\n' \
    sources.list.d/old.list.save $'deb http://save.example/debian bookworm main\n' \
    'sources.list.d/my backup.sources' $'Types: deb\nURIs: http://backup.example/debian\nSuites: bookworm\nComponents: main\n'

Case disabled-stanza '' '' \
    sources.list.d/off.sources $'Types: deb\nURIs: http://off.example/debian\nSuites: bookworm\nComponents: main\nEnabled: no\n'

Case source-in-another-stanza '' '' \
    sources.list.d/apart.sources $'Types: deb\nURIs: http://apart.example/debian\nSuites: bookworm\nComponents: main\n\nTypes: deb-src\nURIs: http://apart.example/debian\nSuites: bookworm\nComponents: main\n'

Case source-in-the-other-format '' '' \
    sources.list $'deb-src http://one-line.example/debian bookworm main\ndeb http://stanza.example/debian bookworm main\n' \
    sources.list.d/formats.sources $'Types: deb\nURIs: http://one-line.example/debian\nSuites: bookworm\nComponents: main\n\nTypes: deb-src\nURIs: http://stanza.example/debian\nSuites: bookworm\nComponents: main\n'

Case source-with-other-spacing '' '' \
    sources.list $'deb  http://spaced.example/debian  bookworm main\ndeb-src\thttp://spaced.example/debian/ bookworm   main # the same archive\n'

# One archive given twice, once in each format, gets one source entry: in the file apt reads first.
Case binary-twice 'deb-src http://twice.example/debian bookworm main' '' \
    sources.list $'deb http://twice.example/debian bookworm main\n' \
    sources.list.d/twice.sources $'Types: deb\nURIs: http://twice.example/debian\nSuites: bookworm\nComponents: main\n'

Case no-entries '' ''

status=0
"$derive" "$work/no-entries/etc" other 2>/dev/null || status=$?
[ "$status" -eq 2 ] || Fail "an unknown kind ended with status $status, not 2"
[ "$failed" -eq 0 ] || exit 1
