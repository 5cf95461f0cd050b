#!/usr/bin/env bash
# The desktop entry, the icons and the AppStream metadata as installed, under the one
# application id, accepted by desktop-file-validate and appstreamcli without a word
# above the pedantic hints.
source "$(dirname "$0")/common.sh"
share="$ROOT/usr/share"

entry="$share/applications/$PELLOX_APP_ID.desktop"
[ -f "$entry" ] || Fail "no desktop entry $PELLOX_APP_ID.desktop: $(ls "$share/applications")"
said=$(desktop-file-validate "$entry" 2>&1) || Fail "desktop-file-validate refuses the entry: $said"
[ -z "$said" ] || Fail "desktop-file-validate says: $said"
grep -qx "Icon=$PELLOX_APP_ID" "$entry" || Fail "the entry's icon is not $PELLOX_APP_ID"
grep -qx 'Exec=pellox' "$entry" || Fail "the entry does not start pellox"

for size in 16 32 48 256; do
    icon="$share/icons/hicolor/${size}x$size/apps/$PELLOX_APP_ID.png"
    [ -f "$icon" ] || Fail "no ${size}x$size icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] ||
        Fail "the icon in ${size}x$size is $(identify -format '%wx%h' "$icon")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$PELLOX_APP_ID.svg" || Fail "no scalable icon"

metainfo="$share/metainfo/$PELLOX_APP_ID.metainfo.xml"
[ -f "$metainfo" ] || Fail "no metadata $PELLOX_APP_ID.metainfo.xml: $(ls "$share/metainfo")"
# Every error, warning and info counts, but those that the build and the release account for.
# --no-net: the screenshot's address is not fetched, since the suite may reach no network but
# Debian's archive.
issues=$(AppstreamIssues validate --no-net --pedantic "$metainfo")
[ -z "$issues" ] || Fail "appstreamcli refuses the metadata:"$'\n'"$issues"
# The tree as a whole: the metadata's launchable names the installed entry.
issues=$(AppstreamIssues validate-tree --no-net "$ROOT")
[ -z "$issues" ] || Fail "appstreamcli refuses the installed tree:"$'\n'"$issues"
grep -qF "<release version=\"$PELLOX_VERSION\" date=\"" "$metainfo" || Fail "the metadata has no release $PELLOX_VERSION"

# The homepage and the screenshot are the build's, and left out when it names none.
# MetaElement NAME EXPECTED-TEXT: the element's text in the metadata, or no such element.
MetaElement() {
    local found
    found=$(sed -nE "s|.*<$1( [^>]*)?>([^<]*)</$1>.*|\2|p" "$metainfo" | sed 's/&amp;/\&/g')
    if [ -n "$2" ]; then
        [ "$found" = "$2" ] || Fail "the metadata's <$1> reads «$found», configured «$2»"
    else
        [ -z "$found" ] || Fail "the metadata has a <$1> «$found» that was not configured"
    fi
}
MetaElement url "${PELLOX_EXPECT_HOMEPAGE:-}"
MetaElement image "${PELLOX_EXPECT_SCREENSHOT_URL:-}"
[ -n "${PELLOX_EXPECT_SCREENSHOT_URL:-}" ] || ! grep -q '<screenshots' "$metainfo" ||
    Fail "the metadata lists screenshots without an address"

