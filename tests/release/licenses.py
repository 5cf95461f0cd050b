#!/usr/bin/python3
"""The tree's licences as a redistributor checks them: docs/copyright reads as Debian's
machine-readable format, each of its Files patterns matches files of the tree, licensecheck
finds in each file only licences that the copyright file gives it, LICENSE is the licence
given for the whole tree, and the build's copy of the file names in CLI11's paragraph the years
of the headers compiled in.
Usage: licenses.py SOURCE-DIR CLI11-HEADER-DIR BUILT-COPYRIGHT"""
import re
import subprocess
import sys
from pathlib import Path

from debian import copyright as dep5

# The copyright file quotes the text of every licence that it gives.
QUOTES_ALL = {"docs/copyright"}

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


def tree_files(source):
    if (source / ".git").exists():
        listed = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True,
                                capture_output=True, text=True).stdout
        return sorted(name for name in listed.split("\0") if name)
    return sorted(str(path.relative_to(source)) for path in source.rglob("*")
                  if path.is_file() and path.relative_to(source).parts[0] != "build")


def names(expression):
    return set(re.split(r"\s+(?:and/or|and|or)\s+|,\s*", expression.strip())) - {""}


def unfold(text):
    return "\n".join("" if line == "." else line for line in text.splitlines())


def main():
    source, headers, built = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    with open(source / "docs/copyright", encoding="utf-8") as handle:
        document = dep5.Copyright(handle, strict=True)
    files = tree_files(source)
    print(f"{len(files)} files in the tree")

    for paragraph in document.all_files_paragraphs():
        for pattern in paragraph.files:
            matcher = dep5.globs_to_re([pattern])
            if not any(matcher.match(name) for name in files):
                fail(f"Files: {pattern} matches no file of the tree")

    found = subprocess.run(
        ["licensecheck", "-r", "--shortname-scheme=debian", "--check", ".*",
         "--ignore", r"^(\./)?(build/|\.git$|\.git/)", "."],
        cwd=source, check=True, capture_output=True, text=True).stdout
    for line in found.splitlines():
        name, _, licences = line.partition(": ")
        name = name.removeprefix("./")
        if name not in files or "UNKNOWN" in licences or name in QUOTES_ALL:
            continue
        given = names(document.find_files_paragraph(name).license.synopsis)
        print(f"{name}: licensecheck finds {licences}; docs/copyright gives {' and '.join(sorted(given))}")
        for licence in names(licences) - given:
            fail(f"{name}: licensecheck finds {licence}, which docs/copyright does not give it")

    whole = document.find_files_paragraph("LICENSE")
    if whole is None or "*" not in whole.files:
        fail("LICENSE does not fall under Files: *")
    else:
        standalone = {p.license.synopsis: p.license.text for p in document.all_license_paragraphs()}
        text = whole.license.text or standalone.get(whole.license.synopsis, "")
        licence = (source / "LICENSE").read_text(encoding="utf-8")
        body = licence.split("\n\n", 2)
        if f"Copyright (c) {whole.copyright}" not in licence:
            fail(f"LICENSE does not say Copyright (c) {whole.copyright}")
        if len(body) < 3 or body[2].strip() != unfold(text).strip():
            fail(f"the text of LICENSE is not the {whole.license.synopsis} text of Files: *")

    years = {m for header in headers.glob("**/*.hpp")
             for m in re.findall(r"Copyright \(c\) ([0-9]{4}-[0-9]{4})", header.read_text())}
    with open(built, encoding="utf-8") as handle:
        installed = dep5.Copyright(handle, strict=True)
    cli11 = [p for p in installed.all_license_paragraphs()
             if "CLI11" in (p.comment or "") and p.license.text]
    if len(years) != 1:
        fail(f"the CLI11 headers in {headers} give the years {sorted(years)}, not one span")
    elif len(cli11) != 1 or f"{years.pop()}," not in cli11[0].comment:
        fail(f"no License paragraph of {built} with its text names CLI11 with the years of its headers")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
