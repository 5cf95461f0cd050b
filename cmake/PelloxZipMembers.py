"""Writes a zip's members again in the order of their names, each with its own time, mode and
extra fields: cpack lists them in the order that the disk lists the staged folder, which differs
from one filesystem to another (ext4, tmpfs) for the same files.
Usage: PelloxZipMembers.py ZIP"""
import os
import sys
import zipfile


def main(path):
    with zipfile.ZipFile(path) as old:
        members = [(info, old.read(info)) for info in old.infolist()]
    members.sort(key=lambda member: member[0].filename)
    written = path + ".sorted"
    with zipfile.ZipFile(written, "w") as new:
        for info, data in members:
            new.writestr(info, data)
    os.replace(written, path)


if __name__ == "__main__":
    main(sys.argv[1])
