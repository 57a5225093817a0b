#!/usr/bin/python3
"""Figures of the most frequent word forms against a built lexicon: how many are unknown,
how many lemmas stand behind them and how many of those come from the checked tables.

    frequent_words.py [--top N] [--lexicon DIR] [--frequency FILE] [--list K]

--list K prints the K most frequent forms whose lemmas are not all checked (the work
list of the checked tables) and the most frequent unknown forms.
"""

import argparse
import lzma
import os
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import checked_morphology  # noqa: E402
import descriptions as D  # noqa: E402

NOTE_NAMES = {text: name for name, text in D.FORMS_NOTE.items()}


def read_frequency(path, top):
    out = []
    opener = lzma.open if path.endswith(".xz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2:
                out.append((parts[0], int(parts[1])))
            if len(out) >= top:
                break
    return out


def read_lemmas_by_form(entries_path):
    """{form in small letters: {(headword, word code)}} and {(headword, word code): the
    text of its forms note (word information M), "" when none}"""
    by_form = defaultdict(set)
    notes = {}
    lemma = None
    with lzma.open(entries_path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("L\t"):
                cols = line.rstrip("\n").split("\t")
                lemma = (cols[1], cols[2])
                notes[lemma] = next((c[2:] for c in cols[3:] if c.startswith("M:")), "")
            elif line.startswith("F\t") and lemma:
                by_form[line.split("\t", 2)[1].lower()].add(lemma)
    return by_form, notes


def main():
    ap = argparse.ArgumentParser(description="Figures of the most frequent forms against the lexicon.")
    ap.add_argument("--top", type=int, default=10000, help="how many of the most frequent forms (%(default)s)")
    ap.add_argument("--lexicon", default=os.path.join(REPO, "data", "lexicon"), help="built lexicon folder")
    ap.add_argument("--frequency", default=os.path.join(REPO, "..", "shared", "data", "frequency",
                                                        "bg-subtitles-50k.txt.xz"),
                    help="frequency list: form TAB or space count, most frequent first")
    ap.add_argument("--list", type=int, default=0, metavar="K", help="print the first K forms still to check")
    args = ap.parse_args()
    for p in (args.frequency, os.path.join(args.lexicon, "entries.txt.xz")):
        if not os.path.isfile(p):
            sys.exit("frequent_words: missing %s" % p)
    freq = read_frequency(args.frequency, args.top)
    by_form, notes = read_lemmas_by_form(os.path.join(args.lexicon, "entries.txt.xz"))
    checked, _ = checked_morphology.load(os.path.join(args.lexicon, "checked"))
    checked_keys = {(c.head, c.wcode) for c in checked}
    tokens = sum(n for _, n in freq)
    unknown = [(w, n) for w, n in freq if w.lower() not in by_form]
    lemmas = set()
    todo = []
    for w, n in freq:
        ls = by_form.get(w.lower(), set())
        lemmas |= ls
        if ls and not all(l in checked_keys for l in ls):
            todo.append((w, sorted(l for l in ls if l not in checked_keys)))
    n_checked = sum(1 for l in lemmas if l in checked_keys)
    undetermined = sum(1 for l in lemmas if l[1] == "Х")
    print("most frequent forms: %d (%d tokens)" % (len(freq), tokens))
    print("unknown: %d forms (%.2f%%), %.2f%% of their tokens" % (
        len(unknown), 100.0 * len(unknown) / max(len(freq), 1),
        100.0 * sum(n for _, n in unknown) / max(tokens, 1)))
    print("lemmas behind the known forms: %d, checked: %d (%.1f%%), undetermined (Х): %d" % (
        len(lemmas), n_checked, 100.0 * n_checked / max(len(lemmas), 1), undetermined))
    by_note = Counter(NOTE_NAMES.get(notes.get(l, ""), "none") for l in lemmas)
    print("lemmas behind the known forms by forms note (M): %s" % ", ".join(
        "%s %d" % (name, by_note[name]) for name in list(D.FORMS_NOTE) + ["none"]))
    print("forms whose every lemma is checked: %d of %d" % (
        len(freq) - len(unknown) - len(todo), len(freq) - len(unknown)))
    if args.list:
        print("\nforms still to check (most frequent first):")
        for w, ls in todo[:args.list]:
            print("%s\t%s" % (w, " ".join("%s/%s" % l for l in ls)))
        print("\nunknown forms (most frequent first):")
        for w, n in unknown[:args.list]:
            print("%s\t%d" % (w, n))


if __name__ == "__main__":
    main()
