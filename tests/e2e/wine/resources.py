#!/usr/bin/python3
"""What Explorer reads from the programs of the zip: the resources that wrestool lists, the icon's
sizes, the version block's numbers and texts, and the manifest.
Usage: resources.py FOLDER VERSION COPYRIGHT-FILE [INSTALLER DESCRIPTIONS [UNINSTALLER]]
FOLDER holds pellox.exe and pellox-cli.exe as the zip unpacks them; VERSION is the project's;
the copyright line must be the one COPYRIGHT-FILE gives for the whole tree. INSTALLER and the
UNINSTALLER it installed, when given, are checked for the same version texts, Pellox's icon,
and the descriptions that DESCRIPTIONS gives («installer's<TAB>uninstaller's», one line per
language, Japanese first)."""

import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ICON_SIZES = {16, 32, 48, 256}
# The languages of the version blocks, Japanese, then US English (each block's name adds its code
# page: UTF-16 in the programs, the language's own in the installer).
LANGUAGES = ["0411", "0409"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def wrestool(exe, *arguments):
    return subprocess.run(["wrestool", *arguments, str(exe)], check=True, capture_output=True).stdout


def version_nodes(data, offset=0, end=None):
    """The children of a VS_VERSIONINFO node as (key, value, children) from offset to end."""
    end = len(data) if end is None else end
    nodes = []
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end : key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6 : key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if kind == 1 else value_length
        value = data[value_start : value_start + value_size]
        children_start = (value_start + value_size + 3) & ~3
        nodes.append((key, value, version_nodes(data, children_start, offset + length)))
        offset = (offset + length + 3) & ~3
    return nodes


def check_version(exe, version, copyright_line, original_name):
    """Checks the version resources (one, or one per language as NSIS writes them) and gives the
    Japanese and the English description."""
    listing = wrestool(exe, "--list").decode()
    languages = re.findall(rf"^--type={RT_VERSION} --name=\d+ --language=(\d+) ", listing, re.MULTILINE)
    blocks = {}
    block_names, translations = set(), set()
    for resource_language in languages:
        data = wrestool(exe, "--extract", "--raw", f"--type={RT_VERSION}", f"--language={resource_language}")
        [(key, fixed, children)] = version_nodes(data)
        check(key == "VS_VERSION_INFO", f"{exe.name}: the version block is «{key}»")
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
        check(signature == 0xFEEF04BD, f"{exe.name}: the version block has no fixed part")
        numbers = [int(n) for n in version.split(".")] + [0]
        wanted_ms, wanted_ls = numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]
        for name, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
            shown = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
            check((ms, ls) == (wanted_ms, wanted_ls), f"{exe.name}: the {name} version number is {shown}")
        for key, _, tables in children:
            if key == "StringFileInfo":
                for language, _, strings in tables:
                    block_names.add(language.upper())
                    blocks[language.upper()[:4]] = {
                        name: value.decode("utf-16-le").rstrip("\0") for name, value, _ in strings
                    }
            if key == "VarFileInfo":
                for name, pairs, _ in tables:
                    if name == "Translation":
                        translations |= {f"{language:04X}{code_page:04X}"
                                         for language, code_page in struct.iter_unpack("<HH", pairs)}
    print(f"{exe.name}: {blocks}")
    # Properties finds a block by the language and code page that the translation table names.
    check(translations == block_names,
          f"{exe.name}: the translation table names {sorted(translations)}, the blocks are {sorted(block_names)}")
    # Properties > Details reads Japanese on Japanese Windows, US English elsewhere.
    check(sorted(blocks) == sorted(LANGUAGES), f"{exe.name}: the version blocks' languages are {sorted(blocks)}")
    japanese, english = blocks.get(LANGUAGES[0], {}), blocks.get(LANGUAGES[1], {})
    wanted = {
        "FileVersion": version,
        "ProductVersion": version,
        "ProductName": "Pellox",
        "LegalCopyright": copyright_line,
    }
    if original_name:
        wanted["OriginalFilename"] = original_name
    for texts in (japanese, english):
        for name, text in wanted.items():
            check(texts.get(name) == text, f"{exe.name}: {name} is «{texts.get(name)}», not «{text}»")
        for name in ("FileDescription", "CompanyName"):
            check(texts.get(name), f"{exe.name}: no {name}")
    description = japanese.get("FileDescription", "")
    check(any(ord(c) > 0x3000 for c in description), f"{exe.name}: the Japanese description is «{description}»")
    check({k: v for k, v in japanese.items() if k != "FileDescription"}
          == {k: v for k, v in english.items() if k != "FileDescription"},
          f"{exe.name}: the Japanese and English blocks differ beyond the description")
    return japanese.get("FileDescription"), english.get("FileDescription")


def check_icon(exe, tmp):
    ico = tmp / f"{exe.stem}.ico"
    ico.write_bytes(wrestool(exe, "--extract", f"--type={RT_GROUP_ICON}"))
    listing = subprocess.run(["icotool", "--list", str(ico)], check=True, capture_output=True, text=True).stdout
    sizes = {int(w) for w, h in re.findall(r"--width=(\d+) --height=(\d+)", listing) if w == h}
    check(sizes == ICON_SIZES, f"{exe.name}: the icon has the sizes {sorted(sizes)}, not {sorted(ICON_SIZES)}")
    depths = set(re.findall(r"--bit-depth=(\d+)", listing))
    check(depths == {"32"}, f"{exe.name}: not every image of the icon has an alpha channel:\n{listing}")


def check_manifest(exe):
    root = ElementTree.fromstring(wrestool(exe, "--extract", "--raw", f"--type={RT_MANIFEST}"))
    supported = {e.get("Id") for e in root.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
    check(WINDOWS_10_AND_11 in supported, f"{exe.name}: the manifest names no Windows 10/11 but {supported}")
    awareness = [e.text for e in root.iter("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")]
    # Qt 6 sets per-monitor (v2) scaling itself and takes a manifest's v2 as its own.
    check(awareness == ["PerMonitorV2"], f"{exe.name}: the manifest's DPI awareness is {awareness}")
    levels = [e.get("level") for e in root.iter("{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
    check(levels == ["asInvoker"], f"{exe.name}: the manifest asks for the execution level {levels}")


def main():
    folder, version, copyright_file = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    installer, descriptions_file, uninstaller = ([Path(a) for a in sys.argv[4:7]] + [None] * 3)[:3]
    match = re.search(r"^Copyright: (.*)$", copyright_file.read_text(), re.MULTILINE)
    copyright_line = f"Copyright {match.group(1)}"
    descriptions = set()
    for name, with_icon in (("pellox.exe", True), ("pellox-cli.exe", False)):
        exe = folder / name
        listing = wrestool(exe, "--list").decode()
        print(f"--- wrestool -l {name}\n{listing}", end="")
        types = [int(t) for t in re.findall(r"^--type=(\d+) ", listing, re.MULTILINE)]
        wanted = [RT_VERSION, RT_MANIFEST] + ([RT_GROUP_ICON] + [RT_ICON] * len(ICON_SIZES) if with_icon else [])
        check(sorted(types) == sorted(wanted), f"{name}: the resource types are {types}, not {sorted(wanted)}")
        descriptions.add(check_version(exe, version, copyright_line, name))
        check_manifest(exe)
        if with_icon:
            with tempfile.TemporaryDirectory() as tmp:
                check_icon(exe, Path(tmp))
    for exe, column in ((installer, 0), (uninstaller, 1)):
        if exe is not None:
            # NSIS's: Pellox's icon, and the programs' version texts with a description of its own.
            described = check_version(exe, version, copyright_line, None)
            wanted = tuple(line.split("\t")[column] for line in descriptions_file.read_text().splitlines())
            check(described == wanted, f"{exe.name} describes itself as {described}, not {wanted}")
            descriptions.add(described)
            with tempfile.TemporaryDirectory() as tmp:
                check_icon(exe, Path(tmp))
    check(len(descriptions) == 2 + (installer is not None) + (uninstaller is not None),
          f"two files describe themselves alike: {descriptions}")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
