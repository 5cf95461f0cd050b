#!/usr/bin/env bash
# Lintian, Debian's package checker, finds nothing at error or warning level; the
# info-level tags are listed in the test's output.
source "$(dirname "$0")/common.sh"
status=0
report=$(lintian --fail-on error,warning --display-level '>=info' "$DEB" 2>&1) || status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || Fail "lintian ended with status $status"
! grep -q '^[EW]: ' <<<"$report" || Fail "lintian reports errors or warnings"
