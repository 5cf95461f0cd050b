"""Sets the .deb's Installed-Size as dpkg counts it: each regular file and symbolic link rounded up
to a KiB, every other entry one KiB. cpack adds the sizes of the staged folders too, which the
filesystem decides (4096 bytes each on ext4, others on tmpfs), so the same files gave another
figure on another disk. The control member is written again with its entries' own times, owners
and modes; the other members keep their bytes, every header but the control member's size too.
Usage: PelloxDebInstalledSize.py DEB"""
import gzip
import io
import re
import sys
import tarfile

MAGIC = b"!<arch>\n"


def members(deb):
    offset = len(MAGIC)
    while offset < len(deb):
        header = deb[offset:offset + 60]
        size = int(header[48:58])
        yield header, deb[offset + 60:offset + 60 + size]
        offset += 60 + size + size % 2


def installed_kib(data_member):
    with tarfile.open(fileobj=io.BytesIO(data_member)) as data:
        return sum(-(-entry.size // 1024) if entry.isfile() else
                   -(-len(entry.linkname) // 1024) if entry.issym() else 1 for entry in data)


def with_size(control_member, kib):
    with tarfile.open(fileobj=io.BytesIO(control_member)) as old:
        entries = [(entry, old.extractfile(entry).read() if entry.isfile() else None) for entry in old]
        tar_format = old.format
    written = io.BytesIO()
    with tarfile.open(fileobj=written, mode="w", format=tar_format) as new:
        for entry, content in entries:
            if entry.name in ("./control", "control"):
                text, count = re.subn(rb"(?m)^Installed-Size: [0-9]+$", b"Installed-Size: %d" % kib, content)
                if count != 1:
                    sys.exit("the control file has no Installed-Size line")
                content = text
                entry.size = len(content)
            new.addfile(entry, io.BytesIO(content) if content is not None else None)
    return gzip.compress(written.getvalue(), compresslevel=9, mtime=0)


def main(path):
    with open(path, "rb") as file:
        deb = file.read()
    if not deb.startswith(MAGIC):
        sys.exit(f"{path} is no ar archive")
    parts = list(members(deb))
    names = [header[:16].rstrip().decode() for header, _ in parts]
    if names[1:3] != ["control.tar.gz", "data.tar.gz"]:
        sys.exit(f"{path} holds {names}, not a gzip control and data member")
    kib = installed_kib(parts[2][1])
    out = bytearray(MAGIC)
    for index, (header, body) in enumerate(parts):
        if index == 1:
            body = with_size(body, kib)
            header = header[:48] + str(len(body)).ljust(10).encode() + header[58:]
        out += header + body + (b"\n" if len(body) % 2 else b"")
    with open(path, "wb") as file:
        file.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
