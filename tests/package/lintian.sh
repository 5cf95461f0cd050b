#!/usr/bin/env bash
# Lintian, Debian's package checker, finds nothing at error or warning level; the
# info-level tags are listed in the test's output.
source "$(dirname "$0")/common.sh"
status=0
# Debian 13's lintian fails the AppStream metadata on any warning of appstreamcli's;
# package.desktop judges it with appstreamcli itself, knowing what the build and the release
# account for. Debian 12's lintian has no such tag.
suppress=()
tag=appstream-metadata-validation-failed
known=$(lintian-explain-tags --list-tags)
! grep -qx "$tag" <<<"$known" || suppress=(--suppress-tags "$tag")
report=$(lintian --fail-on error,warning --display-level '>=info' "${suppress[@]}" "$DEB" 2>&1) || status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || Fail "lintian ended with status $status"
! grep -q '^[EW]: ' <<<"$report" || Fail "lintian reports errors or warnings"
