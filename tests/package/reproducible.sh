#!/usr/bin/env bash
# Two builds of one source, in folders of different names and at different times, give the
# same .deb, byte for byte, with nothing set by the caller. In a git checkout the sources are
# two fresh clones of its last commit (what is not committed is not built); elsewhere, two
# copies of the tree.
# Usage: reproducible.sh CMAKE CPACK SOURCE-DIR WORK-DIR
set -euo pipefail
cmake=$1 cpack=$2 source_dir=$3 work=$4
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs a command with its output in LOG, shown if it fails.
Quietly() {
    local log=$1
    shift
    "$@" >>"$log" 2>&1 || { cat "$log" >&2; Fail "$* ended with status $?"; }
}
rm -rf "$work"
mkdir -p "$work"
unset SOURCE_DATE_EPOCH

# Names of different lengths, so that no path in the build can line up by chance.
trees=("$work/first" "$work/second-tree-with-a-longer-name")
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit=$(git -C "$source_dir" rev-parse HEAD)
    echo "building commit $commit twice"
else
    commit=
    echo "building the source tree twice, without its history"
fi
# Each tree is checked out when the one before is built, so that their files' times differ too.
debs=()
for tree in "${trees[@]}"; do
    if [ -n "$commit" ]; then
        git -c advice.detachedHead=false clone --quiet --no-hardlinks "$source_dir" "$tree"
        git -C "$tree" checkout --quiet --detach "$commit"
    else
        mkdir "$tree"
        tar -C "$source_dir" --exclude=./build -cf - . | tar -C "$tree" -xmf -
    fi
    Quietly "$tree.log" bash -c 'cd "$1" && "$2" --preset app && "$2" --build --preset app' - "$tree" "$cmake"
    Quietly "$tree.log" bash "$(dirname "$0")/build.sh" "$cpack" "$tree/build/app" "$tree/package"
    debs+=("$(ls "$tree"/package/*.deb)")
    sha256sum "${debs[-1]}"
done

if ! cmp "${debs[0]}" "${debs[1]}"; then
    # Name what differs: the archive's members, then the files whose contents differ.
    for deb in "${debs[@]}"; do
        mkdir "$deb.x" && (cd "$deb.x" && ar x "$deb" && tar xf control.tar.* ./md5sums)
        ar tv "$deb"
    done
    diff "${debs[0]}.x/md5sums" "${debs[1]}.x/md5sums" || true
    Fail "the two packages differ"
fi
echo "the two packages are identical"
rm -rf "$work"
