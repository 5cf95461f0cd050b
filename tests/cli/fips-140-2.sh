#!/usr/bin/env bash
# pellox-cli's passwords as random bits under FIPS 140-2 (Debian's rngtest): with the 32 symbols
# other than the blank, each character is five bits; 4,000,007 characters make 20,000,035 bits,
# the 32 that rngtest takes first and 1,000 blocks of 20,000 (the last 3 bits are left over).
# A good generator fails a block now and then: /dev/urandom failed 165 of 200,000 blocks here
# (0.0825 %). Taking 0.1 % per block, a little above that, the number of failed blocks of a good
# generator is binomial (n = 1000, p = 0.001), and the test fails only at the smallest count k
# with P(X >= k) below 1e-9: k = 12, where P(X >= 12) = 7.9e-10 (P(X >= 11) = 9.6e-9).
# Usage: fips-140-2.sh PELLOX-CLI PELLOX-SYMBOL-BITS
set -euo pipefail
cli=$1
bits=$2
blocks=1000
per_block=0.001
odds=1e-9
command -v rngtest >/dev/null || { echo "rngtest (Debian's rng-tools5) is not installed: tools/deps" >&2; exit 1; }
mask=$("$bits" --mask)

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
{
  "$cli" --letters none --no-digits --symbols --symbol-mask "$mask" --length 800 --count $((5 * blocks))
  "$cli" --letters none --no-digits --symbols --symbol-mask "$mask" --length 7
} | "$bits" | rngtest 2>"$report" || status=$?
# rngtest says 1 when any block failed, which a good generator does now and then.
if [ "$status" -gt 1 ]; then
  cat "$report" >&2
  echo "rngtest could not run (status $status)" >&2
  exit 1
fi
grep -E 'successes|failures|Monobit|Poker|Runs|Long run|Continuous' "$report"
successes=$(sed -n 's/.*FIPS 140-2 successes: *\([0-9]*\).*/\1/p' "$report")
failures=$(sed -n 's/.*FIPS 140-2 failures: *\([0-9]*\).*/\1/p' "$report")
if [ "$((successes + failures))" -ne "$blocks" ]; then
  echo "rngtest judged $((successes + failures)) blocks, not $blocks: the stream is not the bits asked for" >&2
  exit 1
fi

# The smallest count of failed blocks that a good generator reaches with odds below 1e-9: the
# tail of the binomial distribution, summed from the top so that no small term is lost.
limit=$(awk -v n="$blocks" -v p="$per_block" -v odds="$odds" 'BEGIN {
  pmf[0] = exp(n * log(1 - p))
  for (j = 1; j <= n; j++) pmf[j] = pmf[j - 1] * (n - j + 1) / j * p / (1 - p)
  for (j = n; j >= 0; j--) { tail += pmf[j]; atLeast[j] = tail }
  for (k = 0; atLeast[k] >= odds; k++) ;
  print k }')
echo "$failures of $blocks blocks failed; a good generator reaches $limit with odds below $odds"
if [ "$failures" -ge "$limit" ]; then
  echo "FIPS 140-2: too many failed blocks for a good generator" >&2
  exit 1
fi
