#!/usr/bin/env bash
# The package's control fields, its stripped programs, and its documents in share/doc/pellox.
source "$(dirname "$0")/common.sh"

Field() { dpkg-deb --field "$DEB" "$1"; }

[ "$(Field Package)" = pellox ] || Fail "the package is named «$(Field Package)»"
[ "$(Field Version)" = "$PELLOX_VERSION" ] || Fail "the package has version «$(Field Version)»"
[ "$(Field Section)" = utils ] || Fail "the section is «$(Field Section)», not utils"
[ "$(Field Priority)" = optional ] || Fail "the priority is «$(Field Priority)», not optional"
[[ $(Field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || Fail "the maintainer «$(Field Maintainer)» is not a name and an address"

summary=$(Field Description | head -n 1)
[[ ${summary,,} != pellox* ]] || Fail "the summary «$summary» starts with the package name"
[ "$(Field Description | wc -l)" -ge 3 ] || Fail "the description has no extended part"

# Depends as a list of alternatives without versions, one line each.
depends=$(Field Depends | tr ',' '\n' | sed -E 's/\([^)]*\)//g; s/[[:space:]]+/ /g; s/^ //; s/ $//')
echo "Depends: $(Field Depends)"
for need in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins qt6-wayland \
    qt6-translations-l10n 'fonts-ipafont-gothic | fonts-noto-cjk'; do
    grep -qxF "$need" <<<"$depends" || Fail "Depends lacks «$need»"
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
gzip -t "$doc/changelog.gz" || Fail "share/doc/pellox/changelog.gz is not a sound gzip file"
# dpkg-parsechangelog reads a file, not a pipe.
changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT
gzip -dc "$doc/changelog.gz" >"$changelog"
latest=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$latest" = "$PELLOX_VERSION" ] || Fail "the changelog's latest entry is $latest, the package $PELLOX_VERSION"
