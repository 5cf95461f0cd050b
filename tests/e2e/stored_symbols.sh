#!/usr/bin/env bash
# Stored choices reach the generation: length 20, capitals only, digits off, four
# chosen symbols of which one is required.
source "$(dirname "$0")/harness.sh"

#            !    &      \                   blank
mask=100001000000100000000000000000001
PrepareSettings NumOption=0 FixNumber=20 Alpha=1 AlphaCase=0 Numeric=0 Mark=1 MarkNeed=1 \
    MarkString=$mask
StartDisplay
StartPellox
FindWindow

for round in 1 2 3; do
    Generate
    ExpectLength 20
    ExpectCharsFrom 'ABCDEFGHIJKLMNOPQRSTUVWXYZ!&\ ' "the capitals and «!», «&», «\\», blank"
    ExpectSomeCharFrom '!&\ ' "the required symbols «!», «&», «\\», blank (round $round)"
done
Screenshot pellox-symbols
