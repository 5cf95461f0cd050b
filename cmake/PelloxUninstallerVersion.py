#!/usr/bin/python3
"""Gives the uninstaller, which NSIS makes with the installer's version texts, a description of
its own: run by makensis on the uninstaller it has just made (!uninstfinalize), before it goes
into the installer.
Usage: PelloxUninstallerVersion.py DESCRIPTIONS UNINSTALLER
DESCRIPTIONS holds lines «installer's description<TAB>uninstaller's description», one per
language. Each of the installer's is rewritten in place as the uninstaller's, the rest of its
room filled with NULs, so that no size or offset in the file moves; then the uninstaller's own
integrity check (a CRC-32 of everything after the first 512 bytes up to the CRC itself) is
brought up to date."""

import struct
import sys
import zlib
from pathlib import Path

# What starts NSIS's first header, 4 bytes in: its signature and "NullsoftInst".
FIRST_HEADER = b"\xef\xbe\xad\xdeNullsoftInst"
CHECKED_FROM = 512


def crc_place(data):
    """Where the integrity check's CRC lies: after the data that the first header announces."""
    start = data.find(FIRST_HEADER) - 4
    if start < CHECKED_FROM:
        sys.exit("the uninstaller has no NSIS header")
    (following,) = struct.unpack_from("<i", data, start + 24)
    return start + following - 4


def main():
    descriptions, uninstaller = Path(sys.argv[1]), Path(sys.argv[2])
    data = bytearray(uninstaller.read_bytes())
    place = crc_place(data)
    if zlib.crc32(data[CHECKED_FROM:place]) != struct.unpack_from("<I", data, place)[0]:
        sys.exit("the uninstaller's CRC is not the one this script knows how to make")
    for line in descriptions.read_text(encoding="utf-8").splitlines():
        installer_text, uninstaller_text = (text.encode("utf-16-le") for text in line.split("\t"))
        if len(uninstaller_text) > len(installer_text):
            sys.exit(f"the uninstaller's description in «{line}» is longer than the installer's")
        if data.count(installer_text) == 0:
            sys.exit(f"the uninstaller has no description «{line.split(chr(9))[0]}»")
        data = data.replace(installer_text, uninstaller_text.ljust(len(installer_text), b"\0"))
    struct.pack_into("<I", data, place, zlib.crc32(data[CHECKED_FROM:place]))
    uninstaller.write_bytes(data)


if __name__ == "__main__":
    main()
