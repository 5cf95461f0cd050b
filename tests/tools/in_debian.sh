#!/usr/bin/env bash
# tools/in-debian on a small root made here of the machine's own programs: the command runs in
# the root with the tree, its status comes back, and however the run ends (done, failed, a
# process left running, interrupted) nothing stays mounted, running or in the scratch folder.
# A root that cannot be made (no debootstrap, an archive out of reach) fails with a message.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "in_debian: needs root (mounts and namespaces)"; exit 77; }
tool="$(cd "$(dirname "$0")/../.." && pwd)/tools/in-debian"
work=$(mktemp -d "${TMPDIR:-/tmp}/pellox-in-debian-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
Fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The root: the programs that the commands below call, with their libraries.
root=$work/root
mkdir -p "$root"/{proc,dev,sys,run,tmp,root,etc}
for program in /usr/bin/env /bin/sh /bin/sleep /bin/readlink /bin/cat /bin/kill; do
    for file in "$program" $(ldd "$program" | grep -o '/[^ ]*'); do
        mkdir -p "$root$(dirname "$file")"
        cp -L "$file" "$root$file"
    done
done
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

# Run NAME EXPECTED-STATUS COMMAND...: the tool's status, then nothing left of the run.
Run() {
    local name=$1 expected=$2
    shift 2
    local status=0
    PELLOX_DEBIAN_ROOT=$root "$tool" test "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    [ "$status" = "$expected" ] || Fail "$name: status $status, not $expected: $(cat "$work/$name.err")"
    Left "$name"
}

# Nothing of a run: its namespace (named in the first line of its output) has no process left,
# which also means nothing mounted in it; the machine's own mounts and the scratch folder hold
# nothing of it.
Left() {
    local name=$1 ns
    ns=$(head -n 1 "$work/$name.out")
    case $ns in mnt:*) ;; *) Fail "$name: the command did not run: $(cat "$work/$name.err")"; return ;; esac
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/ns/mnt" 2>/dev/null)" != "$ns" ] || Fail "$name: process ${p#/proc/} still runs in $ns"
    done
    ! grep -q "$TMPDIR" /proc/self/mountinfo || Fail "$name: mounted: $(grep "$TMPDIR" /proc/self/mountinfo)"
    [ -z "$(ls -A "$TMPDIR")" ] || Fail "$name: left in the scratch folder: $(ls -A "$TMPDIR")"
}

# The command sees the tree as its working directory, /dev and /proc of its own.
Run done 0 sh -c 'readlink /proc/self/ns/mnt; cat CMakeLists.txt >/dev/null && cat /proc/1/cmdline >/dev/null && echo tree'
grep -qx tree "$work/done.out" || Fail "done: the tree is not the working directory: $(cat "$work/done.out")"
Run failing 3 sh -c 'readlink /proc/self/ns/mnt; exit 3'
Run left-running 0 sh -c 'readlink /proc/self/ns/mnt; sleep 300 & exit 0'

# Interrupted: the tool is stopped while its command waits. It starts as from a terminal, with
# the default handling of SIGINT, which a command started in the background would not have.
for signal in INT TERM; do
    PELLOX_DEBIAN_ROOT=$root /usr/bin/python3 -c \
        'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
        "$tool" test sh -c 'readlink /proc/self/ns/mnt; exec sleep 300' >"$work/$signal.out" 2>"$work/$signal.err" &
    runner=$!
    for _ in $(seq 100); do [ -s "$work/$signal.out" ] && break; sleep 0.1; done
    kill -"$signal" "$runner"
    status=0
    wait "$runner" || status=$?
    [ "$status" -ne 0 ] || Fail "$signal: the interrupted run reported success"
    Left "$signal"
done

# Roots that cannot be made.
cache=$work/cache
status=0
PELLOX_DEBIAN_CACHE=$cache PATH=/usr/bin:/bin "$tool" trixie true 2>"$work/no-debootstrap.err" || status=$?
[ "$status" -ne 0 ] && grep -q 'debootstrap is missing' "$work/no-debootstrap.err" ||
    Fail "without debootstrap: status $status: $(cat "$work/no-debootstrap.err")"
if command -v debootstrap >/dev/null; then
    status=0
    PELLOX_DEBIAN_CACHE=$cache PELLOX_DEBIAN_MIRROR=http://127.0.0.1:9/debian "$tool" trixie true \
        2>"$work/no-archive.err" || status=$?
    [ "$status" -ne 0 ] && grep -q 'cannot make the trixie root' "$work/no-archive.err" ||
        Fail "archive out of reach: status $status: $(cat "$work/no-archive.err")"
    [ ! -e "$cache/debian-trixie/root" ] || Fail "archive out of reach: a root was kept"
fi
[ -z "$(ls -A "$TMPDIR")" ] || Fail "unmade roots left in the scratch folder: $(ls -A "$TMPDIR")"

[ "$failed" -eq 0 ] && echo "in_debian: all cases passed"
exit "$failed"
