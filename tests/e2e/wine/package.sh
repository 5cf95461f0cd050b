#!/usr/bin/env bash
# Makes the zip and the installer as a release does (cpack) and unpacks the zip, so the
# scenarios start the program from the zip's own folder or install it, not from the build
# tree. Checks the zip as a Windows user opens it: one folder, pellox.exe at its top with a
# README, every licence text, and no DLL or program carrying debug sections, a build time or
# a folder of the builder's machine.
# Usage: package.sh CMAKE CPACK OBJDUMP BUILD-DIR OUT-DIR
set -euo pipefail
cmake=$1 cpack=$2 objdump=$3 build=$4 out=$5
Fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out"
zip=$(find "$out" -maxdepth 1 -name 'pellox-*-win64.zip')
installer=${zip%.zip}.exe
[ -f "$zip" ] || Fail "cpack made no pellox-*-win64.zip in $out"
[ -f "$installer" ] || Fail "cpack made no installer $(basename "$installer") in $out"
mkdir "$out/unpacked"
(cd "$out/unpacked" && "$cmake" -E tar xf "$zip")
echo "--- the zip's files"
(cd "$out/unpacked" && find . -type f | sort)
echo "--- $(basename "$zip"): $(stat -c %s "$zip") bytes, unpacked $(du -sb "$out/unpacked" | cut -f1) bytes"
echo "--- $(basename "$installer"): $(stat -c %s "$installer") bytes"

top=$(basename "$zip" .zip)
[ "$(ls -A "$out/unpacked")" = "$top" ] || Fail "the zip holds «$(ls -A "$out/unpacked" | tr '\n' ' ')», not the folder $top alone"
folder=$out/unpacked/$top

# Each text beside the program, and a line that shows it is the text it is named for.
texts=(
    "README.txt|pellox.exe"
    "licenses/Pellox.txt|Permission is hereby granted, free of charge"
    "licenses/Qt.txt|(LGPL-3.0.txt)"
    "licenses/Qt-third-party.txt|HarfBuzz"
    "licenses/LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE"
    "licenses/GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE"
    "licenses/GCC-runtime.txt|GCC RUNTIME LIBRARY EXCEPTION"
    "licenses/mingw-w64.txt|winpthreads"
)
for entry in "${texts[@]}"; do
    file=$folder/${entry%%|*}
    [ -f "$file" ] || Fail "the zip has no ${entry%%|*}"
    grep -qF "${entry#*|}" "$file" || Fail "${entry%%|*} does not say «${entry#*|}»"
    # Notepad reads UTF-8 with a byte-order mark and CR LF line ends best.
    [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || Fail "${entry%%|*} has no UTF-8 byte-order mark"
    ! grep -q $'[^\r]$' "$file" || Fail "${entry%%|*} has lines that do not end in CR LF"
done
# Pellox's own licence is the plain text a Windows user reads, not Debian's copyright file.
! grep -q '^Files: ' "$folder/licenses/Pellox.txt" || Fail "licenses/Pellox.txt is the Debian copyright file, not the licence"

# The programs at the top, Qt's plugins in their folders beside them.
for file in pellox.exe pellox-cli.exe qt.conf platforms/qwindows.dll; do
    [ -f "$folder/$file" ] || Fail "the zip has no $file at the top of its folder"
done
# Windows' own style: qwindowsvistastyle up to Qt 6.6, qmodernwindowsstyle from 6.7 on.
compgen -G "$folder/styles/q*windows*style.dll" >/dev/null || Fail "the zip has no Windows style in styles/"
binaries=$(cd "$folder" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sort)
[ "$(grep -c '\.dll$' <<<"$binaries")" -ge 3 ] || Fail "the zip holds too few DLLs: $binaries"
for file in $binaries; do
    sections=$("$objdump" -h "$folder/$file" | awk '$2 ~ /^\.debug/ { print $2 }' | tr '\n' ' ')
    [ -z "$sections" ] || Fail "$file keeps debug sections: $sections"
done
echo "--- no debug sections in $(wc -l <<<"$binaries") DLLs and programs"

# The same files from any machine. No DLL or program carries the time of its build: its file
# header and its export table hold 0, the time of the commit built (the build's own programs,
# which strip stamps), the time of Qt's Debian source package, or, for a DLL of the compiler's
# runtime, the time of Debian's own file that it was copied from. Nor does one hold a folder of
# the machine that built it: the tree, the build folder, the cache that holds Qt, the home folder.
commit_time=$(sed -n 's/^set(CPACK_PELLOX_SOURCE_DATE_EPOCH "\([0-9]*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$commit_time" ] || Fail "the build's CPackConfig.cmake names no source date"
qt_source_time=$(zcat /usr/share/doc/qt6-base-dev/changelog.Debian.gz | dpkg-parsechangelog -l - -STimestamp)
qt_dir=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$qt_dir" ] || Fail "the build names no Qt6_DIR"
builder_folders=("$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")" "$build"
    "$(dirname "$(dirname "$(dirname "$(dirname "$qt_dir")")")")")
[ "${HOME:-/}" = / ] || builder_folders+=("$HOME")
IFS=';' read -r -a dll_dirs <"$build/wine-path"
# PeTimes FILE: the TimeDateStamp of the file header (4 bytes, 8 after the PE signature, whose
# place the DOS header gives at 0x3C) and that of the export table, if it has one.
PeTimes() {
    local signature hex
    signature=$(od -An -tu4 -j 60 -N 4 "$1" | tr -d ' ')
    od -An -tu4 -j $((signature + 8)) -N 4 "$1" | tr -d ' '
    for hex in $("$objdump" -p "$1" | awk '$1 == "Time/Date" && $2 == "stamp" { print $3 }'); do
        echo $((16#$hex))
    done
}
for file in $binaries; do
    allowed=(0 "$commit_time" "$qt_source_time")
    for dir in "${dll_dirs[@]}"; do
        original=${dir#Z:}/$(basename "$file")
        [ -f "$original" ] && dpkg -S "$original" >/dev/null 2>&1 && allowed+=("$(stat -c %Y "$original")")
    done
    for stamp in $(PeTimes "$folder/$file"); do
        printf '%s\n' "${allowed[@]}" | grep -qx "$stamp" ||
            Fail "$file carries the time $(date -u -d "@$stamp" '+%F %T') UTC, the time of no source"
    done
    for path in "${builder_folders[@]}"; do
        ! grep -qaF "$path/" "$folder/$file" || Fail "$file holds the builder's folder $path"
    done
done
echo "--- no build time and no builder's folder in $(wc -l <<<"$binaries") DLLs and programs"

# Its members in the order of their names, as the disk's order of the staged folder is another
# on every filesystem.
members=$("$cmake" -E tar tf "$zip")
[ "$members" = "$(LC_ALL=C sort <<<"$members")" ] || Fail "the zip's members are not in a sorted order:"$'\n'"$members"

# The installer starts where Windows is 64-bit only (as this Wine is) and asks for no
# administrator rights: its manifest runs it as the user who started it.
"$objdump" -f "$installer" | grep -q 'file format pei-x86-64' || Fail "the installer is not a 64-bit program"
manifest=$(wrestool -x --raw --type=24 "$installer") || Fail "the installer has no manifest"
grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
    Fail "the installer's manifest asks for more than the user's rights: $(grep -o 'requestedExecutionLevel[^>]*' <<<"$manifest")"
echo "--- the installer: 64-bit, run with the user's own rights"
