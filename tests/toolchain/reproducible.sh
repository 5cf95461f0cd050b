#!/usr/bin/env bash
# Two builds of one source give the same packages, byte for byte (the .deb; the zip and the
# installer), with nothing set by the caller: in folders of different names, at different times,
# with different umasks (for the build and for cpack) and time zones, and, where the machine lets
# it mount them (as root, as CI runs), on two filesystems: a loop-mounted ext4 image and a tmpfs,
# which list a folder's files in other orders and give folders other sizes. In a git checkout the
# one source is its last commit, as a fresh clone and as the release's source tarball
# (tools/release --tarball), which has no history and takes the commit's time from the archive
# (what is not committed is built by neither); elsewhere, two copies of the tree.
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
# The filesystems mounted for the trees, unmounted at the end whatever happens.
mounted=()
Unmount() {
    local point
    for point in "${mounted[@]}"; do
        umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null || true
    done
}
trap Unmount EXIT
# Mount KIND FOLDER: mounts a filesystem of KIND (ext4, tmpfs) on FOLDER; false where the
# machine does not let it, the folder then staying on the work folder's filesystem.
Mount() {
    local kind=$1 folder=$2
    [ "$(id -u)" -eq 0 ] || return 1
    mkdir -p "$folder"
    case $kind in
    ext4)
        truncate -s 8G "$work/ext4.img" && mkfs.ext4 -q -F "$work/ext4.img" >/dev/null 2>&1 &&
            mount -o loop "$work/ext4.img" "$folder" 2>/dev/null || return 1 ;;
    tmpfs) mount -t tmpfs -o size=6g,mode=0755 tmpfs "$folder" 2>/dev/null || return 1 ;;
    esac
    mounted+=("$folder")
}
for point in "$work"/*/; do umount "$point" 2>/dev/null || true; done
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
for build in "first 022 UTC ext4" "second-tree-with-a-longer-name 077 Asia/Tokyo tmpfs"; do
    read -r name umask zone filesystem <<<"$build"
    if Mount "$filesystem" "$work/$filesystem"; then
        tree=$work/$filesystem/$name
        echo "$name: on $filesystem"
    else
        tree=$work/$name
        echo "$name: on the work folder's filesystem ($filesystem cannot be mounted here)"
    fi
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
    # The packages out of the tree, so that the next tree's filesystem has the room.
    made=$(cd "$tree/package" && find . -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' -o -name '*.exe' \) -printf '%P\n' | sort)
    [ -n "$made" ] || Fail "cpack made no package in $tree/package"
    mkdir "$work/$name.packages"
    for package in $made; do
        cp "$tree/package/$package" "$work/$name.packages/"
        sha256sum "$work/$name.packages/$package"
    done
    packages+=("$work/$name.packages")
    rm -rf "$tree"
done

[ "$(ls "${packages[0]}")" = "$(ls "${packages[1]}")" ] ||
    Fail "the two builds made other packages: $(ls "${packages[0]}" | tr '\n' ' ') and $(ls "${packages[1]}" | tr '\n' ' ')"
differ=0
for package in $(ls "${packages[0]}"); do
    first=${packages[0]}/$package second=${packages[1]}/$package
    cmp "$first" "$second" && continue
    differ=1
    # Name what differs: the members, then the files whose contents differ.
    for one in "$first" "$second"; do
        case $one in
        *.deb) ar tv "$one" && dpkg-deb -f "$one" Installed-Size &&
            dpkg-deb --ctrl-tarfile "$one" | tar -xOf - ./md5sums >"$one.sums" ;;
        *.zip) "$cmake" -E tar tvf "$one" && (mkdir "$one.x" && cd "$one.x" && "$cmake" -E tar xf "$one" &&
            find . -type f -exec md5sum {} + | sort -k2) >"$one.sums" ;;
        *.exe) : >"$one.sums" ;;
        esac
    done
    diff "$first.sums" "$second.sums" || true
done
[ "$differ" -eq 0 ] || Fail "the two builds' packages differ"
echo "the two builds' packages are identical:"
sha256sum "${packages[0]}"/*
Unmount
mounted=()
rm -rf "$work"
