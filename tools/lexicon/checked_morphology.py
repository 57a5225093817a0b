"""The hand-checked morphology of data/lexicon/checked/: lemmas that replace what the
hunspell assembly makes of a headword, and assembled lemmas that do not exist.

morphology-*.tsv (except the removal lists, morphology-removed*.tsv), columns:
    headword  pos  homograph  word code  aspect  paradigm
  aspect: св, нсв or дв for verbs, `-` otherwise; paradigm: see checked_paradigms.
morphology-removed.tsv (and morphology-removed-*.tsv, one per reviewed batch), columns:
    headword  pos  homograph  reason
  an assembled lemma of that headword and part of speech is dropped.
"""

import os

import checked_paradigms as CP
import checked_tables as T
import descriptions as D


class CheckedLemma:
    __slots__ = ("head", "pos", "hom", "wcode", "aspect", "parts", "flags", "forms", "conj", "where")

    def __init__(self, head, pos, hom, wcode, aspect, parts, flags, forms, conj, where):
        self.head, self.pos, self.hom, self.wcode = head, pos, hom, wcode
        self.aspect, self.parts, self.flags = aspect, parts, flags
        self.forms, self.conj, self.where = forms, conj, where

    def of(self, code):
        """The spellings of one form code."""
        return [t for t, c, _ in self.forms if c == code]


def load(folder):
    """(checked lemmas, removed keys {(headword, pos)}) of the checked folder."""
    lemmas, removed = [], {}
    seen = {}
    for path in T.checked_files(folder, "morphology-"):
        name = os.path.basename(path)
        if name.startswith("morphology-removed"):
            for n, cols in T.read_rows(path, 4):
                removed[(cols[0], cols[1])] = cols[3]
            continue
        for n, cols in T.read_rows(path, 6):
            head, pos, hom, wcode, aspect, para = cols[:6]
            where = "%s:%d" % (name, n)
            if wcode not in D.WORD_CODES or wcode[0] != pos:
                raise T.TableError("%s: word code %s does not fit the part of speech %s" % (where, wcode, pos))
            if pos == "Г" and aspect not in D.ASPECT_TEXT:
                raise T.TableError("%s: a verb needs its aspect (св, нсв, дв)" % where)
            if pos != "Г" and aspect != "-":
                raise T.TableError("%s: only verbs have an aspect" % where)
            key = (head, pos, hom)
            if key in seen:
                raise T.TableError("%s: %s %s %s is also at %s" % (where, head, pos, hom, seen[key]))
            seen[key] = where
            try:
                parts, flags = CP.parse_parts(para)
                forms, conj = CP.build(head, wcode, aspect, parts, flags)
            except CP.ParadigmError as e:
                raise T.TableError("%s: %s" % (where, e))
            lemmas.append(CheckedLemma(head, pos, hom, wcode, aspect if pos == "Г" else None,
                                       parts, flags, forms, conj, where))
    homs = {}
    for lem in lemmas:
        homs.setdefault((lem.head, lem.pos), []).append(lem.hom)
    for (head, pos), hs in homs.items():
        if len(hs) > 1 and "-" in hs:
            raise T.TableError("%s %s: two lemmas of one part of speech need homograph numbers" % (head, pos))
    return lemmas, removed
