"""The page's cut fonts lost nothing the program shows: every character of its
texts (the sources' strings, the translations, the shipped lesson files) that
a face has in Debian's file is in the page's cut of it, and every such
character is in the cut Liberation faces.

usage: glyphs.py CUT-FONTS-FOLDER"""

import glob
import os
import re
import sys

from fontTools.ttLib import TTFont

repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
cut_folder = sys.argv[1]


def characters():
    used = set()
    for path in glob.glob(os.path.join(repo, "translations", "*.ts")):
        used |= set(open(path, encoding="utf-8").read())
    for folder in ("ui", "views", "lesson", "core", "numtext", "catalogue", "platform", "sound"):
        for path in glob.glob(os.path.join(repo, folder, "**", "*.[ch]*"), recursive=True):
            text = open(path, encoding="utf-8").read()
            used |= set(text)
            used |= {chr(int(c, 16)) for c in re.findall(r"QChar\(0x([0-9a-fA-F]+)\)", text)}
    for path in glob.glob(os.path.join(repo, "data", "*")):
        if path.endswith((".py", ".md")):
            continue
        raw = open(path, "rb").read()
        try:
            used |= set(raw.decode("utf-8-sig"))
        except UnicodeDecodeError:
            used |= set(raw.decode("cp1250"))  # the Polish lesson files' code page
    return {c for c in used if ord(c) >= 0x20 and c not in "\ufeff"}


def cmap(path):
    return set(map(chr, TTFont(path, fontNumber=0).getBestCmap()))


used = characters()
failed = 0
cuts = sorted(glob.glob(os.path.join(cut_folder, "*.[ot]tf")))
if not cuts:
    print(f"FAIL: no cut fonts in {cut_folder}")
    sys.exit(1)
for cut in cuts:
    name = os.path.basename(cut)
    original = glob.glob(f"/usr/share/fonts/**/{name}", recursive=True)[0]
    had = used & cmap(original)
    lost = had - cmap(cut)
    if name.startswith("Liberation"):
        lost |= used - cmap(cut)
    ok = not lost
    print(("ok: " if ok else "FAIL: ") + f"{name} cut to {os.path.getsize(cut) // 1024} KB "
          f"from {os.path.getsize(original) // 1024} KB holds the {len(had)} characters of the "
          f"program's texts it had" + ("" if ok else f"; lost {''.join(sorted(lost))!r}"))
    failed |= not ok
sys.exit(failed)
