#!/usr/bin/env bash
# The package of a release build, installed as a user installs it on a fresh root of another
# Debian release (apt, resolving its dependencies from that release's archive), runs there:
# both programs print their version, the window maps with the class that its desktop entry
# names, and 生成 puts its password on the clipboard. The window is driven by the harness of
# the end-to-end tests, with the helpers of the same build (they need only libX11 and libc).
# Usage: on_release.sh BUILD-DIR RELEASE   (BUILD-DIR in the tree, its package.build run)
# Needs root, debootstrap and the network (tools/in-debian).
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    tree=$(cd "$(dirname "$0")/../.." && pwd)
    build=$(cd "$1" && pwd)
    [[ $build == "$tree"/* ]] || { echo "FAIL: $build is not in the tree $tree" >&2; exit 1; }
    exec "$tree/tools/in-debian" "$2" bash tests/package/on_release.sh --inside "/pellox-host/${build#"$tree"/}"
fi
build=$2
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/package/pellox_${version}_amd64.deb
[ -f "$deb" ] || Fail "no package $deb (run package.build first)"
. /etc/os-release
echo "--- installing $(basename "$deb") on Debian $VERSION_ID ($VERSION_CODENAME)"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
cp "$deb" /tmp/
apt-get install -y -qq "/tmp/$(basename "$deb")" >/tmp/install.log 2>&1 || { tail -30 /tmp/install.log; Fail "apt cannot install the package"; }
apt-get install -y -qq --no-install-recommends xvfb xauth xdotool xclip x11-utils >>/tmp/install.log 2>&1 ||
    { tail -30 /tmp/install.log; Fail "apt cannot install the X tools of the test"; }
for program in pellox pellox-cli; do
    said=$("$program" --version 2>&1) || Fail "$program --version fails: $said"
    [[ $said == *"$version"* ]] || Fail "$program --version says «$said», not version $version"
    echo "$program --version: $said"
done

export PELLOX_E2E_PROGRAM=/usr/bin/pellox PELLOX_E2E_ARTIFACTS=/tmp/artifacts
helpers=$build/tests/e2e
export PELLOX_E2E_CLOSE=$helpers/pellox-e2e-close PELLOX_E2E_BELL=$helpers/pellox-e2e-await-bell
export PELLOX_E2E_LAYOUT=$helpers/pellox-e2e-layout PELLOX_E2E_STORED_NAMES=$helpers/pellox-e2e-stored-names
source tests/e2e/harness.sh
entry=$(grep -l '^Exec=pellox$' /usr/share/applications/*.desktop) || Fail "no installed desktop entry starts pellox"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
StartDisplay
StartPellox
FindWindow
class=$(xprop -id "$WINDOW" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p')
[ -n "$wm_class" ] && [ "$class" = "$wm_class" ] ||
    Fail "the window's class is «$class», the entry's StartupWMClass «$wm_class»"
GenerateFirstRunPassword
ClosePellox
echo "on_release: the package runs on Debian $VERSION_ID"
