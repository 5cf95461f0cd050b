#!/usr/bin/env bash
# Two builds of one source give the same package, byte for byte, with nothing set by the
# caller: in folders of different names, at different times, with different umasks (for the
# build and for cpack) and time zones. In a git checkout the one source is its last commit, as
# a fresh clone and as the release's source tarball (tools/release --tarball), which has no
# history and takes the commit's time from the archive (what is not committed is built by
# neither); elsewhere, two copies of the tree.
# Usage: reproducible.sh CMAKE CPACK SOURCE-DIR WORK-DIR PRESET [CONFIGURE-ARGUMENT...]
set -euo pipefail
cmake=$1 cpack=$2 source_dir=$3 work=$4 preset=$5
shift 5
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

if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit=$(git -C "$source_dir" rev-parse HEAD)
    echo "building commit $commit from a clone and from its source tarball"
else
    commit=
    echo "building the source tree twice, without its history"
fi
# Names of different lengths, so that no path in the build can line up by chance. Each tree
# is checked out when the one before is built, so that their files' times differ too.
packages=()
for build in "first 022 UTC" "second-tree-with-a-longer-name 077 Asia/Tokyo"; do
    read -r name umask zone <<<"$build"
    tree=$work/$name
    if [ -n "$commit" ] && [ ${#packages[@]} -eq 0 ]; then
        git -c advice.detachedHead=false clone --quiet --no-hardlinks "$source_dir" "$tree"
        git -C "$tree" checkout --quiet --detach "$commit"
    elif [ -n "$commit" ]; then
        tarball=$("$source_dir/tools/release" --tarball "$work")
        echo "$(basename "$tarball"): $(sha256sum <"$tarball" | cut -d' ' -f1)"
        mkdir "$tree"
        tar -C "$tree" --strip-components=1 -xf "$tarball"
        [ ! -e "$tree/.git" ] || Fail "the tarball holds a git checkout"
    else
        mkdir "$tree"
        tar -C "$source_dir" --exclude=./build -cf - . | tar -C "$tree" -xmf -
    fi
    (
        umask "$umask"
        export TZ=$zone
        cd "$tree"
        Quietly "$tree.log" "$cmake" --preset "$preset" "$@"
        Quietly "$tree.log" "$cmake" --build --preset "$preset"
        Quietly "$tree.log" "$cpack" --config "build/$preset/CPackConfig.cmake" -B "$tree/package"
    )
    package=$(find "$tree/package" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' \))
    [ -f "$package" ] || Fail "cpack made no package in $tree/package"
    sha256sum "$package"
    packages+=("$package")
done

if ! cmp "${packages[@]}"; then
    # Name what differs: the members, then the files whose contents differ.
    for package in "${packages[@]}"; do
        case $package in
        *.deb) ar tv "$package" && dpkg-deb --ctrl-tarfile "$package" | tar -xOf - ./md5sums >"$package.sums" ;;
        *.zip) "$cmake" -E tar tvf "$package" && (mkdir "$package.x" && cd "$package.x" && "$cmake" -E tar xf "$package" &&
            find . -type f -exec md5sum {} + | sort -k2) >"$package.sums" ;;
        esac
    done
    diff "${packages[0]}.sums" "${packages[1]}.sums" || true
    Fail "the two packages differ"
fi
echo "the two packages are identical:"
sha256sum "${packages[@]}"
rm -rf "$work"
