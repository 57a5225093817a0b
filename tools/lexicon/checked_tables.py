"""Reader of the hand-checked tables in data/lexicon/checked/.

Every file there is UTF-8, TAB separated, with `#` comment lines; its first comment
line names the columns.  A row's first three columns are the lemma key shared by the
morphology and the stress tables:

    headword (plain, no stress mark) TAB part-of-speech letter TAB homograph number

The part-of-speech letter is the first character of the lemma's word description
code; the homograph number is `-`, or 1, 2 ... where one headword has two lemmas of
one part of speech.  Rows are kept sorted by headword within a file.
"""

import os

POS_LETTERS = set("СПГМЧНРЮЦВХ")
STRESS_MARK = "\u0301"


class TableError(Exception):
    """A malformed row; the message names the file and the line."""


def read_rows(path, ncols):
    """[(line number, [column, ...])] of a checked table with at least ncols columns
    per row; the key columns are validated."""
    rows = []
    prev = None
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            where = "%s:%d" % (os.path.basename(path), n)
            if len(cols) < ncols:
                raise TableError("%s: %d columns, %d expected" % (where, len(cols), ncols))
            head, pos, hom = cols[0], cols[1], cols[2]
            if not head or head != head.strip() or STRESS_MARK in head:
                raise TableError("%s: the headword must be plain text" % where)
            if pos not in POS_LETTERS:
                raise TableError("%s: unknown part-of-speech letter %r" % (where, pos))
            if hom != "-" and not hom.isdigit():
                raise TableError("%s: the homograph number must be - or a number" % where)
            if prev is not None and sort_key(head) < sort_key(prev):
                raise TableError("%s: %s is out of order (after %s)" % (where, head, prev))
            prev = head
            rows.append((n, cols))
    return rows


def sort_key(head):
    return (head.lower(), head)


def checked_files(folder, prefix):
    """The checked tables of one family (`morphology-`, `stress-`) in name order."""
    if not os.path.isdir(folder):
        return []
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder))
            if n.startswith(prefix) and n.endswith(".tsv")]


def strip_stress(text):
    return text.replace(STRESS_MARK, "")


def stressed_vowels(text, vowels):
    """Positions (in the plain text) of the vowels followed by the stress mark."""
    out = []
    plain = 0
    for i, c in enumerate(text):
        if c == STRESS_MARK:
            if plain == 0 or text[i - 1] not in vowels:
                raise TableError("stress mark not after a vowel in %r" % text)
            out.append(plain - 1)
        else:
            plain += 1
    return out

