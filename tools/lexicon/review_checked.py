#!/usr/bin/python3
"""Lists the rows of the checked tables (morphology-*.tsv and stress-*.tsv, the batches
beside them included) that break a rule of Bulgarian grammar, for a reviewer:

  - an imperfect that does not fit the verb's stress (четá - четях, рéжа - режех:
    a verb stressed on the ending has -ях/-ах, one stressed on the stem -ех);
  - a stem-stressed imperative of the first conjugation (режи, not рéжи);
  - a кажа-type verb whose aorist keeps ж/ч/ш (казах, плаках, писах: not кажах);
  - a masculine person noun (one with a vocative, or in -джия/-чия) without `лице`;
  - a perfective verb with a present active participle or a gerund.

    review_checked.py [--checked DIR]

Prints FILE:LINE: reason for each row found and exits 1 when there is any, 0 when
there is none, 2 when a table cannot be read.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import checked_morphology as M  # noqa: E402
import checked_tables as T  # noqa: E402
import stress as S  # noqa: E402
from stress_assign import stress_of  # noqa: E402

HUSHING = ("ж", "ч", "ш")
PERSON_SUFFIXES = ("джия", "чия")
IMPERFECTIVE_ONLY = ("Гпд", "Гдееп")


class StressedLemma:
    """What stress_of needs of a lemma: its headword, conjugation and checked row."""

    def __init__(self, row, checked):
        self.head, self.conj, self.checked, self.stress = row.head, row.conj, checked, checked.stress


def end_stressed(head, stress):
    return bool(stress) and stress[0] == S.vowel_positions(head)[-1]


def marked(text, vowel_indexes):
    """The form with U+0301 after its stressed vowels (vowel indexes, as stress_of gives)."""
    vp = S.vowel_positions(text)
    out = list(text)
    for i in sorted(vowel_indexes or (), reverse=True):
        out.insert(vp[i] + 1, T.STRESS_MARK)
    return "".join(out)


def imperfect_faults(row, checked):
    # a headword of one vowel tells nothing (знам - знаех, спя - спях)
    if row.conj not in (1, 2) or checked is None or not checked.stress or \
            len(S.vowel_positions(row.head)) < 2:
        return []
    end = end_stressed(row.head, checked.stress)
    out = []
    for imp in row.of("Гдн1е"):
        if end and imp.endswith("ех"):
            out.append("the imperfect %s does not fit the stress on the ending (%s): -ях/-ах"
                       % (imp, checked.source))
        elif not end and imp.endswith(("ях", "ах")):
            out.append("the imperfect %s does not fit the stress on the stem (%s): -ех"
                       % (imp, checked.source))
    return out


def imperative_faults(row, checked):
    if row.wcode != "Г1" or checked is None or not checked.stress:
        return []
    lemma = StressedLemma(row, checked)
    out = []
    for t, c, tag in row.forms:
        if c != "Гпов2е" or not t.endswith("и"):
            continue
        got = stress_of(lemma, t, c, tag)
        last = len(S.vowel_positions(t)) - 1
        if got and got[0] != last:
            out.append("the imperative %s is stressed on the stem (%s); the first conjugation "
                       "stresses -и́ (%s)" % (t, marked(t, got), checked.source))
    return out


def aorist_faults(row):
    if row.wcode != "Г1" or not row.head.endswith(tuple(h + "а" for h in HUSHING)):
        return []
    return ["the aorist %s of a кажа-type verb keeps %s (казах, плаках, писах)" % (a, a[-3])
            for a in row.of("Гда1е") if a.endswith(tuple(h + v + "х" for h in HUSHING for v in "ао"))]


def person_faults(row):
    if row.wcode != "Снм" or "лице" in row.flags:
        return []
    if "з" in row.parts and row.parts["з"]:
        return ["a noun with a vocative names a person: the flag лице is missing"]
    if row.head.endswith(PERSON_SUFFIXES):
        return ["a noun in -%s names a person: the flag лице is missing"
                % next(s for s in PERSON_SUFFIXES if row.head.endswith(s))]
    return []


def aspect_faults(row):
    if row.aspect != "св":
        return []
    codes = sorted({c for _, c, _ in row.forms if c and c.startswith(IMPERFECTIVE_ONLY)})
    return ["a perfective verb with forms only imperfectives have: %s" % ", ".join(codes)] if codes else []


def review(folder):
    """[(file:line, reason)] of the checked tables in `folder`, in file and line order."""
    stress = S.load_checked(T.checked_files(folder, "stress-"))
    found = []
    for row in M.load(folder)[0]:
        checked = stress.get((row.head, row.pos, row.hom))
        reasons = (imperfect_faults(row, checked) + imperative_faults(row, checked) + aorist_faults(row)
                   + person_faults(row) + aspect_faults(row))
        found += [(row.where, r) for r in reasons]

    def order(item):
        name, _, line = item[0].rpartition(":")
        return name, int(line)
    return sorted(found, key=order)


def main(argv=None):
    ap = argparse.ArgumentParser(
        description="List the rows of the checked tables that break a rule of Bulgarian grammar "
                    "(imperfect and stress, first-conjugation imperative, кажа-type aorist, person "
                    "nouns without лице, perfectives with present participles).",
        epilog="Exit status: 0 nothing found, 1 rows found, 2 a table cannot be read.")
    ap.add_argument("--checked", default=os.path.join(HERE, "..", "..", "data", "lexicon", "checked"),
                    help="folder of the checked tables (default: data/lexicon/checked)")
    args = ap.parse_args(argv)
    if not os.path.isdir(args.checked):
        print("review_checked: no folder %s" % args.checked, file=sys.stderr)
        return 2
    try:
        found = review(args.checked)
    except (T.TableError, ValueError) as e:
        print("review_checked: %s" % e, file=sys.stderr)
        return 2
    for where, reason in found:
        print("%s: %s" % (where, reason))
    print("review_checked: %d row(s) to look at" % len(found), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
