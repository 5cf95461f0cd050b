#!/usr/bin/env bash
# A stored variable length draws each password's length from the stored range,
# given with its bounds the wrong way round.
source "$(dirname "$0")/harness.sh"

PrepareSettings NumOption=1 FixNumber=8 StNumber=6 EdNumber=3
StartDisplay
StartPellox
FindWindow

for round in 1 2 3 4 5 6; do
    Generate
    ((${#PASSWORD} >= 3 && ${#PASSWORD} <= 6)) ||
        Fail "password «$PASSWORD» has ${#PASSWORD} characters, outside 3 to 6"
done
ClosePellox
ExpectSaved NumOption=1 FixNumber=8 StNumber=6 EdNumber=3
