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
