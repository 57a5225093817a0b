#!/usr/bin/env python3
"""Writes a lexicon of N lemmas made from the real one: the lexicon itself, then copies
of it whose every lemma and form begins with a prefix of two consonants ("бв", "бг",
...), until N lemmas are written (the last copy may be partial). Consonants shift no
stress index (stresses count vowels). A capitalised word keeps its capital in front:
"Абаджиев" becomes "Бвабаджиев".

Usage: bench/scale-lexicon.py LEMMAS OUTDIR [--lexicon DIR]
Writes OUTDIR/tables.txt and OUTDIR/entries.txt (UTF-8, the lexicon format).
"""
import argparse
import lzma
import os
import shutil
import sys

CONSONANTS = "бвгджзклмнпрстфхцчшщ"


def prefixes():
    for a in CONSONANTS:
        for b in CONSONANTS:
            yield a + b


def prefixed(word, prefix):
    if word[:1].isupper():
        return prefix[0].upper() + prefix[1:] + word[0].lower() + word[1:]
    return prefix + word


def read_lemmas(path):
    """The lexicon as a list of lemmas, each a list of its lines (L first, then F)."""
    lemmas = []
    opener = lzma.open if path.endswith(".xz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("L\t"):
                lemmas.append([line])
            elif lemmas:
                lemmas[-1].append(line)
    return lemmas


def with_prefix(line, prefix):
    fields = line.split("\t")
    fields[1] = prefixed(fields[1], prefix)
    return "\t".join(fields)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("lemmas", type=int)
    parser.add_argument("outdir")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--lexicon", default=os.path.join(root, "data", "lexicon"))
    args = parser.parse_args()
    if args.lemmas <= 0:
        sys.exit("scale-lexicon.py: LEMMAS must be positive")
    lemmas = read_lemmas(os.path.join(args.lexicon, "entries.txt.xz"))
    os.makedirs(args.outdir, exist_ok=True)
    shutil.copyfile(os.path.join(args.lexicon, "tables.txt"),
                    os.path.join(args.outdir, "tables.txt"))
    written = 0
    copies = prefixes()
    prefix = ""
    with open(os.path.join(args.outdir, "entries.txt"), "w", encoding="utf-8") as out:
        while written < args.lemmas:
            for lemma in lemmas:
                if written >= args.lemmas:
                    break
                for line in lemma:
                    out.write((with_prefix(line, prefix) if prefix else line) + "\n")
                written += 1
            prefix = next(copies)
    print(f"{written} lemmas in {args.outdir}")


if __name__ == "__main__":
    main()
