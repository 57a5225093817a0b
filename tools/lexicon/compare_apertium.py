#!/usr/bin/python3
"""Checks the form descriptions of a built lexicon against Apertium's analyser.

Every n-th form of the lexicon is analysed with lt-proc and Debian's apertium-mkd-bul
(the Bulgarian analyser); a form agrees when one of Apertium's readings has the same
part of speech and the same grammatical features as our code (gender, number and
article of nouns and adjectives; tense, person and number of finite verbs).  Only
forms that Apertium knows are counted.  Nothing of Apertium's data is kept.

  compare_apertium.py data/lexicon [--every 20]
"""

import argparse
import lzma
import os
import re
import subprocess
import sys
from collections import Counter

ANALYSER = "/usr/share/apertium/apertium-mkd-bul/bul-mkd.automorf.bin"
GENDER = {"м": "m", "ж": "f", "с": "nt"}


def expected(wcode, fcode):
    """(group, required tag sets): any reading containing one of the tag sets agrees."""
    if wcode.startswith("Сн") and len(fcode) >= 4:
        g = GENDER.get(wcode[2])
        num = {"е": "sg", "м": "pl", "б": "sg", "з": "sg"}.get(fcode[3])
        tags = {"n", num} if num else {"n"}
        if fcode[3] == "б":
            return "noun", [{"n", "ct"}]
        if fcode[3] == "з":
            return "noun", [{"n", "voc"}]
        if len(fcode) >= 5:
            tags.add("ind" if fcode[4] == "н" else "def")
        if g:
            tags.add(g)
        return "noun", [tags]
    if wcode == "П" and len(fcode) == 3:
        gn, art = fcode[1], fcode[2]
        tags = {"pl" if gn == "л" else "sg", "ind" if art == "н" else "def"}
        if gn in GENDER:
            tags.add(GENDER[gn])
        # adjectives, ordinal numerals and participles agree alike
        return "adjective", [tags | {"adj"}, tags | {"ord"}, tags | {"pp"}, tags | {"lp"}, tags | {"pprs"}]
    if wcode.startswith("Г") and fcode.startswith("Гд") and fcode != "Гдееп" and len(fcode) == 5:
        tense = {"с": "pres", "а": "aor", "н": "pii"}[fcode[2]]
        return "verb", [{"vblex", tense, "p" + fcode[3], "sg" if fcode[4] == "е" else "pl"}]
    if fcode in ("Гпов2е", "Гпов2м"):
        return "verb", [{"imp", "sg" if fcode.endswith("е") else "pl"}]
    return None, None


def main():
    ap = argparse.ArgumentParser(description="Compare the lexicon's form descriptions with Apertium.")
    ap.add_argument("lexicon", help="folder with entries.txt.xz")
    ap.add_argument("--every", type=int, default=20, help="check every n-th form (default 20)")
    args = ap.parse_args()
    if not os.path.isfile(ANALYSER):
        sys.exit("compare_apertium: %s missing (apt-get install apertium-mkd-bul)" % ANALYSER)
    sample = []
    wcode = None
    n = 0
    with lzma.open(os.path.join(args.lexicon, "entries.txt.xz"), "rt", encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if p[0] == "L":
                wcode = p[2]
            elif p[0] == "F":
                n += 1
                if n % args.every == 0:
                    group, tags = expected(wcode, p[2])
                    if group:
                        sample.append((p[1], group, tags))
    text = "\n".join(w for w, _, _ in sample) + "\n"
    out = subprocess.run(["lt-proc", ANALYSER], input=text, capture_output=True, text=True,
                         check=True).stdout
    analyses = re.findall(r"\^([^$]*)\$", out)
    if len(analyses) != len(sample):
        sys.exit("compare_apertium: %d analyses for %d words" % (len(analyses), len(sample)))
    known = Counter()
    agree = Counter()
    for (w, group, tagsets), a in zip(sample, analyses):
        readings = a.split("/")[1:]
        if not readings or readings[0].startswith("*"):
            continue
        known[group] += 1
        rs = [set(re.findall(r"<([^>]+)>", r)) for r in readings]
        if any(t <= r for t in tagsets for r in rs):
            agree[group] += 1
    for g in sorted(known):
        print("%-10s forms known to Apertium %6d, agreeing %6d (%.1f%%)" %
              (g, known[g], agree[g], 100.0 * agree[g] / known[g]))
    tk, ta = sum(known.values()), sum(agree.values())
    print("all        forms known to Apertium %6d, agreeing %6d (%.1f%%)" % (tk, ta, 100.0 * ta / max(tk, 1)))


if __name__ == "__main__":
    main()
