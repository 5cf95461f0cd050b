# Sourced by the package checks: the .deb that build.sh made, its unpacked tree, and Fail.
# ctest passes PELLOX_PACKAGE_DIR, PELLOX_APP_ID and PELLOX_VERSION.
set -euo pipefail
: "${PELLOX_PACKAGE_DIR:?the package folder is not given}"
: "${PELLOX_APP_ID:?the application id is not given}"
: "${PELLOX_VERSION:?the version is not given}"

Fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DEB="$PELLOX_PACKAGE_DIR/pellox_${PELLOX_VERSION}_$(dpkg --print-architecture).deb"
ROOT="$PELLOX_PACKAGE_DIR/unpacked"
[ -f "$DEB" ] || Fail "no package named $(basename "$DEB") in $PELLOX_PACKAGE_DIR: $(ls "$PELLOX_PACKAGE_DIR")"
[ -d "$ROOT/usr" ] || Fail "the package was not unpacked into $ROOT"

# AppstreamIssues ARGUMENTS...: the errors, warnings and infos of appstreamcli ARGUMENTS, but
# those that this build and the release's AppStream account for: the homepage that AppStream
# 1.0 asks for, in a build that names none (the default), and the <developer> element, which
# AppStream before 1.0 (Debian 12) does not know yet and leaves aside.
AppstreamIssues() {
    local accounted=': unknown-tag developer$'
    [ -n "${PELLOX_EXPECT_HOMEPAGE:-}" ] || accounted+='|: url-homepage-missing$'
    (appstreamcli "$@" 2>&1 || true) | grep -E '^ *[EWI]: ' | grep -vE "$accounted" || true
}
