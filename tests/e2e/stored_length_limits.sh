#!/usr/bin/env bash
# A stored fixed length outside 1 to 100 comes up clamped by the spinner: the
# generated length and the next save follow the clamped number.
source "$(dirname "$0")/harness.sh"

StartDisplay
for row in "500 100" "0 1"; do
    read -r stored shown <<<"$row"
    Step "stored FixNumber=$stored"
    PrepareSettings FixNumber="$stored"
    StartPellox
    FindWindow
    Generate
    ExpectLength "$shown"
    ClosePellox
    ExpectSaved FixNumber="$shown"
done
