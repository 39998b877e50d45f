#!/usr/bin/env python3
"""The translations keep their glossary: one word for one thing.

Usage: glossary.py SOURCE_DIR
       glossary.py --self-test

Reads translations/glossary.md and fails where one of its wrong variants
appears in a language's screens (translations/kalvor_LANG.ts), lesson texts
(data/*.LANG.txt) or desktop files (desktop/: the [LANG] keys of the entry,
the xml:lang="LANG" texts of the metainfo, English where a text has no
language), or where none of an entry's chosen terms appears in them at all.
How a variant is matched is the glossary's own text.
"""
import pathlib
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = {"uk": ("«", "»"), "en": ("“", "”")}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def read_glossary(path):
    """Rows of the glossary's table: {lang: (terms, variants)} each."""
    entries = []
    for line in path.read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not line.startswith("|") or len(cells) != 5 or set(cells[0]) <= set("-"):
            continue
        if cells[0] == "Polish":
            continue
        polish, uk, en, not_uk, not_en = cells

        def split(text, by):
            return [t.strip() for t in text.split(by) if t.strip()]

        entries.append({
            "polish": polish,
            "uk": (split(uk, ","), split(not_uk, ";")),
            "en": (split(en, ","), split(not_en, ";")),
        })
    return entries


def ts_texts(path):
    """Each translation of a Linguist file, plural forms one by one."""
    texts = []
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None:
            continue
        forms = translation.findall("numerusform")
        texts += [f.text or "" for f in forms] if forms else [translation.text or ""]
    return texts


def desktop_texts(path, lang):
    texts = []
    for line in path.read_text(encoding="utf-8").splitlines():
        match = re.match(r"^(\w+)(\[([\w@]+)\])?=(.*)$", line)
        if match and match.group(1) in ("Name", "GenericName", "Comment", "Keywords"):
            if (match.group(3) or "en") == lang:
                texts.append(match.group(4))
    return texts


def metainfo_texts(path, lang):
    texts = []

    def walk(element, inherited):
        own = element.get(XML_LANG, inherited)
        if own == lang and element.text and element.text.strip():
            texts.append(" ".join(element.text.split()))
        for child in element:
            walk(child, own)

    walk(ET.parse(path).getroot(), "en")
    return texts


def sources(root, lang):
    """(where, text, whole): whole texts are a screen's, a name alone may be one."""
    found = []
    ts = root / "translations" / f"kalvor_{lang}.ts"
    found += [(ts.name, text, True) for text in ts_texts(ts)]
    for lesson in sorted((root / "data").glob(f"*.{lang}.txt")):
        found.append((lesson.name, lesson.read_text(encoding="utf-8-sig"), False))
    for entry in sorted((root / "desktop").glob("*.desktop")):
        found += [(entry.name, text, False) for text in desktop_texts(entry, lang)]
    for meta in sorted((root / "desktop").glob("*.metainfo.xml.in")):
        found += [(meta.name, text, False) for text in metainfo_texts(meta, lang)]
    return found


def word_pattern(words):
    """The words at the start of a word, any line breaks between them; the match
    runs on to the word's end, to show the word found."""
    return re.compile(r"(?<!\w)" + r"\s+".join(re.escape(w) for w in words.split()) + r"\w*",
                      re.IGNORECASE)


def bare_name(text):
    """A screen's text as a lesson quotes it: no accelerator, ':' or '...'."""
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()
    return re.sub(r"(:|\.\.\.)$", "", text)


def faults(root, glossary):
    out = []
    entries = read_glossary(glossary)
    if not entries:
        return [f"{glossary}: no terms found in its table"]
    for lang, (opening, closing) in LANGUAGES.items():
        texts = sources(root, lang)
        if not texts:
            out.append(f"{lang}: no texts to check")
        for entry in entries:
            terms, variants = entry[lang]
            if terms and not any(word_pattern(t).search(text) for t in terms
                                 for _, text, _ in texts):
                out.append(f"{lang}: {entry['polish']}: the chosen {' / '.join(terms)} "
                           "is found nowhere")
            for variant in variants:
                quoted = variant.startswith(opening) and variant.endswith(closing)
                name = variant[len(opening):-len(closing)] if quoted else None
                pattern = None if quoted else word_pattern(variant)
                for where, text, whole in texts:
                    if quoted:
                        hit = variant in text or (whole and bare_name(text) == name)
                        shown = variant
                    else:
                        match = pattern.search(text)
                        hit = match is not None
                        shown = match.group(0) if match else ""
                    if hit:
                        chosen = " / ".join(terms)
                        out.append(f"{where}: “{shown}” where the glossary has {chosen} "
                                   f"({entry['polish']})")
    return out


def self_test():
    """The check finds a wrong variant of each kind, and nothing in clean files."""
    glossary = ("| Polish | Ukrainian | English | not in Ukrainian | not in English |\n"
                "|---|---|---|---|---|\n"
                "| Podziałka | Поділки | Tick marks | «Шкала» | “Scale” |\n"
                "| okres półrozpadu | період піврозпаду | half-life | напіврозпад | half life |\n")
    clean = {
        "uk": ("<TS><context><message><source>Podziałka</source><translation>Поділки"
               "</translation></message></context></TS>", "період піврозпаду, шкала «Лінійний»"),
        "en": ("<TS><context><message><source>Podziałka</source><translation>Tick marks"
               "</translation></message></context></TS>", "the half-life; the linear scale"),
    }
    dirty = {
        "uk": ("<TS><context><message><source>Podziałka</source><translation>&amp;Шкала"
               "</translation></message></context></TS>", "Період Напіврозпаду, «Поділки»"),
        "en": ("<TS><context><message><source>Podziałka</source><translation>Tick marks"
               "</translation></message></context></TS>", "a half\nlife read off “Scale”"),
    }
    results = []
    for files in (clean, dirty):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for sub in ("translations", "data", "desktop"):
                (root / sub).mkdir()
            (root / "translations" / "glossary.md").write_text(glossary, encoding="utf-8")
            for lang, (ts, lesson) in files.items():
                (root / "translations" / f"kalvor_{lang}.ts").write_text(ts, encoding="utf-8")
                (root / "data" / f"opis.{lang}.txt").write_text(lesson, encoding="utf-8-sig")
            (root / "desktop" / "x.desktop").write_text(
                "[Desktop Entry]\nName=Kalvor\nKeywords=half-life;\n"
                "Keywords[uk]=період піврозпаду;\n", encoding="utf-8")
            results.append(faults(root, root / "translations" / "glossary.md"))
    # «Шкала» as the item's name, "Напіврозпаду", and "half life" across a line
    # end and the quoted “Scale” in English; "шкала" and "scale" are other words.
    expected = ["kalvor_uk.ts: “«Шкала»”", "opis.uk.txt: “Напіврозпаду”",
                "opis.en.txt: “half\nlife”", "opis.en.txt: ““Scale””"]
    problems = []
    if results[0]:
        problems.append(f"clean files: {results[0]}")
    found = [e for e in expected if any(line.startswith(e) for line in results[1])]
    if found != expected or len(results[1]) != len(expected):
        problems.append(f"expected {expected}, found: {results[1]}")
    for line in problems:
        print(line)
    print("self-test " + ("failed" if problems else "passed"))
    return 1 if problems else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = pathlib.Path(sys.argv[1])
    out = faults(root, root / "translations" / "glossary.md")
    print("\n".join(out + [f"{len(out)} words off the glossary"]))
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
