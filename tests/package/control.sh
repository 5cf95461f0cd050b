#!/usr/bin/env bash
# The package's control fields, its stripped programs, and its documents in share/doc/pellox.
source "$(dirname "$0")/common.sh"

Field() { dpkg-deb --field "$DEB" "$1"; }

[ "$(Field Package)" = pellox ] || Fail "the package is named «$(Field Package)»"
[ "$(Field Version)" = "$PELLOX_VERSION" ] || Fail "the package has version «$(Field Version)»"
[ "$(Field Section)" = utils ] || Fail "the section is «$(Field Section)», not utils"
[ "$(Field Priority)" = optional ] || Fail "the priority is «$(Field Priority)», not optional"
[[ $(Field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || Fail "the maintainer «$(Field Maintainer)» is not a name and an address"
# The maintainer and the homepage are the build's; without a homepage the field is left out.
: "${PELLOX_EXPECT_MAINTAINER:?the configured maintainer is not given}"
[ "$(Field Maintainer)" = "$PELLOX_EXPECT_MAINTAINER" ] ||
    Fail "the maintainer is «$(Field Maintainer)», configured «$PELLOX_EXPECT_MAINTAINER»"
if [ -n "${PELLOX_EXPECT_HOMEPAGE:-}" ]; then
    [ "$(Field Homepage)" = "$PELLOX_EXPECT_HOMEPAGE" ] ||
        Fail "the homepage is «$(Field Homepage)», configured «$PELLOX_EXPECT_HOMEPAGE»"
else
    ! dpkg-deb --info "$DEB" control | grep -qi '^Homepage:' || Fail "the package names a homepage that was not configured"
fi

# Installed-Size as dpkg counts its files, each regular file rounded up to a KiB and every other
# entry (a folder, a link to a name) one KiB: the folders' own sizes, which the filesystem decides, count not.
counted=$(dpkg-deb --contents "$DEB" | awk '
    $1 ~ /^-/ { kib += int(($3 + 1023) / 1024); next }
    { kib += 1 }
    END { print kib }')
[ "$(Field Installed-Size)" = "$counted" ] ||
    Fail "Installed-Size is $(Field Installed-Size), where the files count $counted KiB"

# sed reads the whole field: head would end first, and dpkg-deb fail on the closed pipe.
summary=$(Field Description | sed -n 1p)
[[ ${summary,,} != pellox* ]] || Fail "the summary «$summary» starts with the package name"
[ "$(Field Description | wc -l)" -ge 3 ] || Fail "the description has no extended part"

# A relation field as a list of alternatives without versions, one line each.
Relations() { Field "$1" | tr ',' '\n' | sed -E 's/\([^)]*\)//g; s/[[:space:]]+/ /g; s/^ //; s/ $//'; }
depends=$(Relations Depends)
recommends=$(Relations Recommends)
echo "Depends: $(Field Depends)"
echo "Recommends: $(Field Recommends)"
# The package of this machine that holds a library, as its release names it (Debian 13's Qt
# packages carry t64).
PackageOf() { dpkg-query -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$1" | cut -d: -f1 | sort -u; }
libraries=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6; do
    package=$(PackageOf "$library")
    [ "$(wc -w <<<"$package")" = 1 ] || Fail "the package of $library is not one: «$package»"
    libraries+=("$package")
done
# What the window cannot run or show its captions without...
for need in "${libraries[@]}" qt6-qpa-plugins 'fonts-ipafont-gothic | fonts-noto-cjk'; do
    grep -qxF "$need" <<<"$depends" || Fail "Depends lacks «$need»"
done
# ...and what it runs without, through XWayland and with English context menus.
for better in qt6-wayland qt6-translations-l10n; do
    grep -qxF "$better" <<<"$recommends" || Fail "Recommends lacks «$better»"
    ! grep -qxF "$better" <<<"$depends" || Fail "$better is in Depends, not only in Recommends"
done

for program in pellox pellox-cli; do
    binary="$ROOT/usr/bin/$program"
    [ -x "$binary" ] || Fail "the package holds no usr/bin/$program"
    ! readelf -S --wide "$binary" | grep -qE ' \.(symtab|debug_[a-z]+) ' ||
        Fail "usr/bin/$program is not stripped"
done

doc="$ROOT/usr/share/doc/pellox"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    Fail "share/doc/pellox/copyright is not in the machine-readable format"
# CLI11 is compiled into pellox-cli: its copyright and licence travel with it, as a licence
# paragraph of its own whose comment names it.
/usr/bin/python3 - "$doc/copyright" <<'PYTHON' || Fail "share/doc/pellox/copyright does not name CLI11 and its licence"
import sys
from debian import copyright as dep5
with open(sys.argv[1], encoding="utf-8") as handle:
    document = dep5.Copyright(handle, strict=True)
sys.exit(not any("CLI11" in (p.comment or "") and p.license.text for p in document.all_license_paragraphs()))
PYTHON
gzip -t "$doc/changelog.gz" || Fail "share/doc/pellox/changelog.gz is not a sound gzip file"
# dpkg-parsechangelog reads a file, not a pipe.
changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT
gzip -dc "$doc/changelog.gz" >"$changelog"
latest=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$latest" = "$PELLOX_VERSION" ] || Fail "the changelog's latest entry is $latest, the package $PELLOX_VERSION"
signed=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
[ "$signed" = "$PELLOX_EXPECT_MAINTAINER" ] || Fail "the changelog is signed by «$signed», not the maintainer «$PELLOX_EXPECT_MAINTAINER»"
