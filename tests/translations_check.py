#!/usr/bin/env python3
"""Fails when a text of the interface has no finished English translation, or
when translations/nomorika-loan_en.ts is not up to date with the sources.

    translations_check.py LUPDATE SOURCE_DIR TS_FILE

To bring new texts in: cmake --build build --target update_translations,
then translate them (Qt Linguist, or the file itself) and drop type="unfinished".
"""
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

lupdate, sources, committed = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])

with tempfile.TemporaryDirectory() as scratch:
    fresh = Path(scratch) / committed.name
    shutil.copy(committed, fresh)
    subprocess.run([lupdate, "-silent", "-source-language", "ja", "-target-language", "en", "-locations", "none",
                    "-no-obsolete", "-I", str(sources.parent), str(sources), "-ts", str(fresh)], check=True)
    before, after = committed.read_text(encoding="utf-8"), fresh.read_text(encoding="utf-8")

problems = []
if before != after:
    problems.append(f"{committed.name} is not up to date with the sources: "
                    "run cmake --build build --target update_translations")
context = None
for line in after.splitlines():
    if m := re.search(r"<name>(.*)</name>", line):
        context = m.group(1)
    elif m := re.search(r"<source>(.*)</source>", line):
        source = m.group(1)
    elif 'type="unfinished"' in line or 'type="vanished"' in line or 'type="obsolete"' in line:
        problems.append(f"no English for {context}: {source}")
    elif re.search(r"<translation>\s*</translation>|<numerusform>\s*</numerusform>", line):
        problems.append(f"an empty translation for {context}: {source}")

print("\n".join(problems) if problems else f"every text of {sources} has its English")
sys.exit(1 if problems else 0)
