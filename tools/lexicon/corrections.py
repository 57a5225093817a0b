"""What follows the hunspell assembly: the checked morphology replaces the lemmas it
describes, and rules mend what the assembly cannot know (aspect, the gender of
proper names, vocatives and count forms of persons, forms left on their own)."""

import copy
from collections import Counter, defaultdict

import aspect as A

PERFECTIVE_ONLY = ("Гпд", "Гдееп")  # present active participles and gerunds


def proper_gender_by_rule(head):
    """The gender of a proper name no list gives: surnames in -ски/-цки and -ов/-ев/-ин
    are masculine, their feminines feminine; other names by the ending (-о and -е are
    masculine given names, but -ово/-ево/-ище are neuter places)."""
    low = head.lower()
    if low.endswith(("ски", "цки", "зки", "ов", "ев", "ин")):
        return "м"
    if low.endswith(("ска", "цка", "зка", "ова", "ева", "ина")):
        return "ж"
    if low.endswith(("ово", "ево", "ище", "ще")):
        return "с"
    if low[-1] in "ая":
        return "ж"
    if low[-1] in "ое":
        return "м"
    if low[-1] in "иую":
        return "с"
    return "м"


PASSIVE = "Гпс"  # the past passive participle


def secondary_imperfective(head, verbs):
    """A third-conjugation verb made from a perfective one stays imperfective behind a
    prefix: -вам/-ям verbs, and X-ам beside the verb X-а (вземам - взема: превземам)."""
    return head.endswith(("вам", "ям")) or head[:-2] + "а" in verbs


def inherit_from_base(lemmas):
    """Gives every unchecked verb whose headword is a prefix and a checked verb of
    the same conjugation the forms of that verb behind the prefix; the number done."""
    bases = {lem.head: lem for lem in lemmas
             if lem.morph_checked and lem.wcode in ("Г1", "Г2", "Г3")}
    verbs12 = {lem.head for lem in lemmas if lem.wcode in ("Г1", "Г2")}
    done = 0
    for lem in lemmas:
        if lem.morph_checked or lem.wcode not in ("Г1", "Г2", "Г3"):
            continue
        p, base = A.checked_base(lem.head, bases, lambda b, w=lem.wcode: b.wcode == w)
        if base is None:
            continue
        forms = [(p + t, c, g) for t, c, g in base.forms]
        if not any(c and c.startswith(PASSIVE) for _, c, _ in forms):
            # an intransitive base leaves the prefixed verb its own passive participle
            # (силя се - усиля: усилен)
            forms += [f for f in lem.forms if f[1] and f[1].startswith(PASSIVE)]
        lem.forms = forms
        lem.forms_src = "base"
        _prefixed_aspect(lem, base, verbs12)
        done += 1
    return done


def _prefixed_aspect(lem, base, verbs12):
    # a prefix makes a primary imperfective of the third conjugation perfective
    # (гледам - разгледам), not a secondary one (вземам - превземам)
    if lem.wcode == "Г3" and base.aspect == "нсв" and not secondary_imperfective(base.head, verbs12):
        lem.aspect, lem.aspect_how = "св", "prefix"


MIN_UNDETERMINED_FORMS = 4


def verbs_from_undetermined(lemmas):
    """Prefixed verbs made by rule from undetermined one-form words: where at least four
    of them are one prefix (or two) before forms of a checked verb and no lemma has that
    headword, the verb prefix + base gets the base's forms behind the prefix (поизрязах,
    поизрежеш ... beside режа: поизрежа). The new lemmas; the words they explain are then
    forms of them."""
    bases = [lem for lem in lemmas if lem.morph_checked and lem.wcode in ("Г1", "Г2", "Г3")]
    by_form = defaultdict(set)
    for base in bases:
        for t, _, _ in base.forms:
            by_form[t].add(base.head)
    by_head = {base.head: base for base in bases}
    heads = {lem.head for lem in lemmas}
    groups = defaultdict(set)
    for lem in lemmas:
        if lem.morph_checked or lem.wcode != "Х" or len(lem.forms) != 1 or lem.cap:
            continue
        w = lem.head
        for p in A.PREFIXES:
            if not w.startswith(p):
                continue
            rest = w[len(p):]
            chains = [(p, rest)] + [(p + q, rest[len(q):]) for q in A.PREFIXES if rest.startswith(q)]
            for prefix, form in chains:
                for head in by_form.get(form, ()):
                    groups[(prefix, head)].add(w)
    verbs12 = {lem.head for lem in lemmas if lem.wcode in ("Г1", "Г2")}
    made, used = [], set()
    # the largest groups first; a word explains one verb
    for (prefix, head), words in sorted(groups.items(), key=lambda kv: (-len(kv[1]), kv[0])):
        new_head = prefix + head
        words = words - used
        if len(words) < MIN_UNDETERMINED_FORMS or new_head in heads or \
                A.NOT_PREFIXED.get(new_head) == head:
            continue
        base = by_head[head]
        lem = copy.copy(base)
        lem.head, lem.morph_checked, lem.forms_src = new_head, False, "rule"
        lem.forms = [(prefix + t, c, g) for t, c, g in base.forms]
        lem.aspect = lem.aspect_how = None
        _prefixed_aspect(lem, base, verbs12)
        made.append(lem)
        heads.add(new_head)
        used |= words
    return made


def apply(lemmas, checked, removed, make_lemma, stats):
    """The lemma list after the checked tables and the rules; make_lemma(checked) gives
    the pipeline's lemma of a checked one."""
    by_pos = {(c.head, c.pos) for c in checked}
    out = []
    dropped = Counter()
    for lem in lemmas:
        pos = (lem.wcode or "Х")[0]
        key = (lem.head, pos)
        if key in by_pos:
            dropped["assembled lemma replaced by a checked one"] += 1
            continue
        if key in removed:
            dropped["assembled lemma removed as not a word"] += 1
            continue
        out.append(lem)
    new = [make_lemma(c) for c in checked]
    out += new
    stats.update(dropped)
    stats["checked lemma"] += len(new)
    for c in checked:
        stats["checked lemma, word code " + c.wcode] += 1

    # a prefixed verb conjugates as its checked base verb (режа - изрежа: изрязах, изрязал)
    stats["prefixed verb conjugated as its checked base verb"] += inherit_from_base(out)
    made = verbs_from_undetermined(out)
    out += made
    stats["prefixed verb made by rule from undetermined forms"] += len(made)

    # verbs: the aspect of the unchecked ones by rule; perfectives lose the forms
    # that only imperfectives have
    verbs = {lem.head for lem in out if lem.wcode and lem.wcode.startswith("Г")}
    for lem in out:
        if lem.morph_checked or not lem.wcode or not lem.wcode.startswith("Г") or lem.cls == "closed":
            continue
        if not lem.aspect:
            lem.aspect, lem.aspect_how = A.by_rule(lem.head, lem.conj, verbs)
        if lem.aspect == "св":
            before = len(lem.forms)
            lem.forms = [f for f in lem.forms if not (f[1] and f[1].startswith(PERFECTIVE_ONLY))]
            stats["form of a perfective verb that only imperfectives have, dropped"] += before - len(lem.forms)
        stats["verb aspect by rule: " + lem.aspect] += 1

    # every form a described lemma holds
    described = set()
    verb_forms = set()
    for lem in out:
        if lem.wcode in (None, "Х"):
            continue
        for t, c, _ in lem.forms:
            if c:
                described.add(t)
                if c.startswith("Г"):
                    verb_forms.add(t)
    for lem in out:
        if lem.morph_checked or not lem.wcode:
            continue
        if lem.wcode.startswith("С_"):
            g = proper_gender_by_rule(lem.head)
            if lem.wcode[2] != g:
                lem.wcode = "С_" + g
                stats["proper name whose gender the ending rules changed"] += 1
        if lem.wcode.startswith("Сн"):
            # a vocative that is a verb form was read off the verb (рече of река)
            before = len(lem.forms)
            lem.forms = [f for f in lem.forms if not (f[1] and f[1].endswith("з") and f[0] in verb_forms)]
            stats["vocative that is a verb form, dropped"] += before - len(lem.forms)
            # a noun with a vocative names a person: no count form (двама студенти)
            if lem.wcode == "Снм" and any(c == "Снмз" for _, c, _ in lem.forms):
                before = len(lem.forms)
                lem.forms = [f for f in lem.forms if f[1] != "Снмб"]
                stats["count form of a person noun, dropped"] += before - len(lem.forms)
    # one-form words of no part of speech that are forms of a described lemma
    # (песента, снегът) are those forms, not words of their own
    kept = []
    for lem in out:
        if not lem.morph_checked and lem.wcode in (None, "Х") and len(lem.forms) == 1 \
                and lem.head in described:
            stats["undetermined lemma that is a form of another, dropped"] += 1
            continue
        kept.append(lem)
    # forms without a description that another lemma describes
    for lem in kept:
        if lem.morph_checked:
            continue
        before = len(lem.forms)
        lem.forms = [f for f in lem.forms if f[1] or f[0] == lem.head or f[0] not in described]
        stats["form without a description that another lemma holds, dropped"] += before - len(lem.forms)
    return kept
