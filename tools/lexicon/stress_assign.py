"""Gives every lemma its stress and the source of that stress.

Three sources, in this order:
  checked  the lemma is in a checked stress table (data/lexicon/checked/stress-*.tsv):
           its stress, its pattern and its irregular forms were checked by hand;
  dict     the headword is in the stressed-word list; its forms follow the rules;
  guess    the predictor's guess; its forms follow the rules.
Closed-class lemmas are never guessed: without a checked row or the list they stay
unstressed."""

import sys
from collections import defaultdict

import stress as S
import stress_bases

CLOSED_CLASSES = ("closed", "function")


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def stressed_text(word, marks):
    """The word written with U+0301 after each stressed character position."""
    out = []
    for i, c in enumerate(word):
        out.append(c)
        if i in marks:
            out.append(S.ACUTE)
    return "".join(out)


def homograph_numbers(lemmas):
    """{id(lemma): number} for headwords with two or more lemmas of one part of
    speech, numbered 1, 2 ... in the order of word code and class."""
    groups = defaultdict(list)
    for lem in lemmas:
        groups[(lem.head, lem.pos)].append(lem)
    out = {}
    for group in groups.values():
        if len(group) > 1:
            for n, lem in enumerate(sorted(group, key=lambda x: (x.wcode or "", x.cls or "")), 1):
                out[id(lem)] = str(n)
    return out


def apply_checked(lemmas, checked, stats):
    """Puts the checked rows on their lemmas; returns the rows no lemma took."""
    numbers = homograph_numbers(lemmas)
    used = set()
    for lem in lemmas:
        key = (lem.head, lem.pos, numbers.get(id(lem), "-"))
        row = checked.get(key) or checked.get((lem.head, lem.pos, "-"))
        if row is None:
            continue
        used.add(key if key in checked else (lem.head, lem.pos, "-"))
        if row.pattern not in S.allowed_patterns(lem.cls):
            raise ValueError("%s: the pattern %s is not one of the class %s (%s)" %
                             (row.source, row.pattern, lem.cls, ", ".join(S.allowed_patterns(lem.cls))))
        lem.stress = row.stress
        lem.stress_src = "checked"
        lem.checked = row
        stats["checked stress rows applied to lemmas"] += 1
    return sorted(k for k in checked if k not in used)


def assign_stress(lemmas, stats, stressed_path, checked_paths):
    """Stresses every lemma; returns the report of the checked tables: the rows no
    lemma took and the words whose checked stress the list gives otherwise."""
    checked = S.load_checked(checked_paths)
    unmatched = apply_checked(lemmas, checked, stats)
    for key in unmatched:
        log("stress: the checked row %s %s %s names no lemma of the lexicon" % key)

    stressed = S.load_stressed(stressed_path) if stressed_path else {}
    # a word of the list written with another case (Арабски, арабски) stresses alike
    lower = defaultdict(set)
    for w, marks in stressed.items():
        lower[w.lower()] |= marks

    def listed(head):
        return stressed.get(head) or lower.get(head.lower())

    disagreements = set()
    for lem in lemmas:
        marks = listed(lem.head)
        if lem.stress_src == "checked":
            for m in sorted(marks or ()):
                if m != lem.stress:  # a reading of the list the checked row overrides
                    disagreements.add((lem.head, lem.pos, stressed_text(lem.head, m),
                                       stressed_text(lem.head, lem.stress)))
            continue
        if marks:
            lem.stress = sorted(marks)[0]
            lem.stress_src = "dict"

    # the predictor learns from the list and from the checked rows, the checked
    # stress winning where both give one
    # the cross-validation measures the guess on the list alone, checked words included,
    # so that its figure stays comparable as the checked tables grow
    samples = {}
    for lem in lemmas:
        marks = listed(lem.head)
        if marks and len(marks) == 1:
            (m,) = marks
            if len(m) == 1:
                samples[(lem.head, lem.cls or "-")] = S.char_to_index(lem.head, m[0])
    list_samples = sorted((w, c, i) for (w, c), i in samples.items())
    for lem in lemmas:
        if lem.stress_src == "checked" and len(lem.stress) == 1 and lem.cls not in CLOSED_CLASSES:
            samples[(lem.head, lem.cls or "-")] = S.char_to_index(lem.head, lem.stress[0])
    bases = stress_bases.Bases((lem.head, lem.cls or "-", lem.conj, lem.aspect, lem.forms) for lem in lemmas)
    before = S.cross_validate(list_samples, inherit=False)
    after = S.cross_validate(list_samples, bases=bases)
    pred = S.Predictor()
    pred.train([(w, c, S.from_end(w, i)) for (w, c), i in sorted(samples.items())])
    known = dict(samples)
    # homographs of the list (имам and имам): the reading the predictor prefers
    for lem in lemmas:
        if lem.stress_src != "dict":
            continue
        marks = listed(lem.head)
        if len(marks) > 1:
            i = pred.predict(lem.head, lem.cls or "-")
            for m in sorted(marks):
                if len(m) == 1 and i is not None and S.char_to_index(lem.head, m[0]) == i:
                    lem.stress = m
                    break
    for lem in lemmas:
        if lem.stress is None:
            if lem.cls in CLOSED_CLASSES:
                stats["closed-class lemma without checked stress"] += 1
                log("stress: the closed-class word %s %s has no checked stress" % (lem.head, lem.pos))
                continue
            i, rule = S.guess_with_rule(lem.head, lem.cls or "-", known, pred, bases)
            if i is not None:
                lem.stress = (S.vowel_positions(lem.head)[i],)
                lem.stress_src = "guess"
                stats["lemma stress guessed by rule " + rule] += 1
    # how the list and the guess fare on the headwords checked by hand; the guess
    # learns here from the list alone and is measured on words the list lacks
    list_only = S.Predictor()
    list_only.train([(w, c, S.from_end(w, i)) for w, c, i in list_samples])
    list_known = {(w, c): i for w, c, i in list_samples}
    for lem in lemmas:
        if lem.stress_src != "checked" or len(lem.stress) != 1 or len(S.vowel_positions(lem.head)) < 2:
            continue
        want = S.char_to_index(lem.head, lem.stress[0])
        pos = S.part_of_speech(lem.cls or "-")
        marks = listed(lem.head)
        if not marks:
            stats["checked headwords not in the list, " + pos] += 1
            stats["checked headwords not in the list the guess gets right, " + pos] += \
                S.guess(lem.head, lem.cls or "-", list_known, list_only, bases) == want
        else:
            stats["checked headwords in the list, " + pos] += 1
            stats["checked headwords the list gets right, " + pos] += lem.stress in marks and len(marks) == 1
    for name, figures in (("model alone", before), ("with the base's stress", after)):
        for key, (right, total) in figures.items():
            if key.startswith(("rule ", "model where rule ")):
                if figures is before:  # the model took every word there
                    continue
                stats["stress guess by %s: right" % key] = right
                stats["stress guess by %s: cross-validated lemmas" % key] = total
            else:
                stats["stress guess %s, %s: right" % (name, key)] = right
                stats["stress guess %s, %s: cross-validated lemmas" % (name, key)] = total
    right, total = after.get("all", (0, 0))
    stats["checked stress rows"] = len(checked)
    stats["checked stress rows naming no lemma"] = len(unmatched)
    stats["checked stress differing from the list"] = len(disagreements)
    log("stress: %d checked rows, 10-fold accuracy on the list %d/%d = %.2f%%" %
        (len(checked), right, total, 100.0 * right / max(total, 1)))
    return {"disagreements with the stressed-word list": [list(d) for d in sorted(disagreements)],
            "checked rows naming no lemma": [list(k) for k in unmatched]}


def stress_of(lem, text, code, tag):
    """The stressed vowel indexes of one form of a lemma, or None."""
    # по-добър, най-добре: the particle keeps its own stress before the form's
    for particle in ("по-", "най-"):
        if text.startswith(particle) and code and code[1:3] in ("ср", "пр"):
            base_code = code[0] + code[3:] if len(code) > 3 else code
            rest = stress_of(lem, text[len(particle):], base_code, tag)
            return [0] + [i + 1 for i in rest] if rest else [0]
    if lem.checked is not None:
        listed = lem.checked.form(text, code)
        if listed is not None:
            return [S.char_to_index(text, p) for p in listed] or None
    if not lem.stress:
        return None
    if code and code.startswith("Гпов"):
        tag = "IMP"  # one rule for the imperative of every pattern, whatever made the slot
        p = S.imperative_stress(lem.head, lem.stress[0], text, lem.conj)
        if p is not None:
            return [S.char_to_index(text, p)]
    pattern = lem.checked.pattern if lem.checked is not None else "class"
    if pattern != "class":
        p = S.pattern_stress(pattern, lem.head, lem.stress[0], text, code)
        return None if p is None else [S.char_to_index(text, p)]
    if text == lem.head and tag != "AOR":
        return [S.char_to_index(text, p) for p in lem.stress]
    ctx = {"verb_conj": lem.conj, "code": code,
           "end_stressed": lem.stress[0] == S.vowel_positions(lem.head)[-1]}
    p = S.form_stress(lem.head, lem.stress[0], text, tag, ctx)
    if p is None:
        return None
    return [S.char_to_index(text, p)]
