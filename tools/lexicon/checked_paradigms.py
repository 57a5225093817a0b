"""Paradigms of the hand-checked morphology tables (data/lexicon/checked/morphology-*.tsv).

A row gives a lemma's key, its word code, its aspect (verbs) and its principal
parts; this module spells out the whole paradigm from them.  The principal parts
are the forms a grammar lists for a word because they cannot be told from the
headword (the plural of a noun, the aorist and the participles of a verb); the
rest follows from them by the regular endings.  Any form code may also be given
directly: `код=форма,форма` replaces what the rules make for that slot, and
`код=-` removes the slot.

Keys of the paradigm column (space separated `ключ=стойност`; several values are
separated by commas; a bare word is a flag):

  nouns        мн plural; ч short article (masculine); б count form (masculine);
               з vocative; flags: лице (a person: no count form), ед (no plural),
               мнж (plural only: the headword is the plural)
  adjectives   ж feminine; мн plural; flags: ср (по-/най- forms), ед (the headword
               is the only form, as in the indeclinable ones)
  adverbs      flag ср (по-/най- forms)
  verbs        2 present 2nd person singular (sets the conjugation); а aorist 1st
               person singular; н imperfect 1st person singular; па past active
               participle (aorist); пал its plural where the stem vowel changes
               (влязъл - влезли); пс past passive participle (or -); пов
               imperative singular (or -); безл (impersonal: 3rd person only)
  others       the forms by code only; without any the headword is the one form,
               described by the word code's own form code

Stress tags (None, "AOR", "PASS", "OVE", "ART") tell stress.py how a form's stress
relates to the lemma's, as the tags of paradigms.py do.
"""

import descriptions as D

PAL2 = {"к": "ч", "г": "ж", "х": "ш"}
CONS = set("бвгджзйклмнпрстфхцчшщь")
VOWELS = set("аъеиоуяюэы")
HUSHING = set("жчшщ")

# the form code of a word that does not inflect, by the first letter of its word code
UNINFLECTED = {"Н": "Нф", "Р": "Нф", "Ю": "Нф", "Ц": "Нф", "В": "Нф", "Х": "Нф"}


class ParadigmError(Exception):
    pass


def parse_parts(text):
    """{key: [values]} and the set of flags of a paradigm column."""
    parts, flags = {}, set()
    if text in ("", "-"):
        return parts, flags
    for tok in text.split():
        if "=" in tok:
            k, v = tok.split("=", 1)
            if not k or not v:
                raise ParadigmError("empty key or value in %r" % tok)
            parts[k] = [] if v == "-" else v.split(",")
        else:
            flags.add(tok)
    return parts, flags


def _one(parts, key, default):
    v = parts.get(key)
    if v is None:
        return default
    return v


def _decline(prefix, masc, fem, neut, plural, definite=True, plural_stem=None):
    """The nine agreement forms of an adjective-like word (four without article)."""
    out = [(prefix + "мн", masc)]
    if definite:
        for p in plural:
            ps = plural_stem or p[:-1]
            out += [(prefix + "мк", ps + "ия"), (prefix + "мп", ps + "ият")]
    out += [(prefix + "жн", f) for f in fem]
    if definite:
        out += [(prefix + "жч", f + "та") for f in fem]
    out += [(prefix + "сн", n) for n in neut]
    if definite:
        out += [(prefix + "сч", n + "то") for n in neut]
    out += [(prefix + "лн", p) for p in plural]
    if definite:
        out += [(prefix + "лч", p + "те") for p in plural]
    return out


def _yat_plural(stem_form, conj, imperfect=False):
    """The plural of a participle in -ял/-ян/-ят after a consonant turns я into е
    (видял - видели, видян - видени) in the first and second conjugations; so does
    the а of an imperfect participle after ж, ч, ш (печал - печели, but the aorist
    participle лежал - лежали)."""
    if conj in (1, 2) and len(stem_form) >= 3 and stem_form[-2] == "я" and stem_form[-3] in CONS:
        return stem_form[:-2] + "е" + stem_form[-1]
    if imperfect and conj in (1, 2) and len(stem_form) >= 3 and stem_form[-2] == "а" \
            and stem_form[-3] in HUSHING:
        return stem_form[:-2] + "е" + stem_form[-1]
    return stem_form


def _soft_article(head, flags):
    """Agent nouns in -тел (зрителя, двигателя) and persons in -ар/-яр (секретаря,
    другаря) take the soft article; хотел, пазар, календар keep the hard one."""
    return head.endswith(("ател", "ител", "ятел")) or \
        (head.endswith(("ар", "яр")) and "лице" in flags)


def noun(head, wcode, parts, flags):
    g = wcode[2]
    proper = wcode[1] == "_"
    out = []
    if "мнж" in flags:  # plural only: хора-like words given as the headword
        art = head + ("та" if head[-1] in "ая" else "те")
        return [(head, "С_м" if proper else "Сн%sмн" % g, None)] + (
            [] if proper else [(art, "Сн%sмч" % g, None)])
    out.append((head, "С_е" if proper else "Сн%sен" % g, None))
    last = head[-1]
    if not proper:
        if g == "м" and last in CONS:
            short = _one(parts, "ч", [head[:-1] + "я" if last == "й" else
                                      head + "я" if _soft_article(head, flags) else head + "а"])
            for s in short:
                out.append((s, "Снмеч", None))
            for s in short:
                out.append((s[:-1] + ("ят" if s.endswith("я") else "ът"), "Снмеп", None))
        elif g == "ж" and last in CONS:
            out.append((head + "та", "Снжеч", "ART"))
        else:
            out.append((head + ("то" if last in "оеиую" else "та"), "Сн%sеч" % g, None))
    plural = [] if "ед" in flags else parts.get("мн")
    if plural is None:
        if g == "ж" and last in CONS:
            plural = [head + "и"]
        elif not proper:
            raise ParadigmError("%s: the plural (мн=) is missing" % head)
        else:
            plural = []
    for p in plural:
        out.append((p, "С_м" if proper else "Сн%sмн" % g, "OVE" if p.endswith(("ове", "еве")) else None))
    if not proper:
        for p in plural:
            out.append((p + ("та" if p[-1] in "ая" else "те"), "Сн%sмч" % g,
                        "OVE" if p.endswith(("ове", "еве")) else None))
        if g == "м" and last in CONS:
            count = parts.get("б")
            if count is None:
                count = [] if "лице" in flags or "ед" in flags else \
                    [s for s, c, _ in out if c == "Снмеч"]
            out += [(c, "Снмб", None) for c in count]
    out += [(v, "С_з" if proper else "Сн%sз" % g, None) for v in parts.get("з", [])]
    return out


def adjective(head, wcode, parts, flags):
    if "ед" in flags:
        return [(head, "Пмн", None)]
    if head.endswith("и"):
        b = head[:-1]
        fem = _one(parts, "ж", [b + "а"])
        plural = _one(parts, "мн", [head])
        pstem = b
    else:
        fem = _one(parts, "ж", [head + "а"])
        plural = _one(parts, "мн", [f[:-1] + "и" for f in fem])
        pstem = None
    neut = [f[:-1] + ("ьо" if f.endswith("я") and f[-2] in CONS else "е" if f.endswith("я") else "о")
            for f in fem]
    out = []
    for code, text in _decline("П", head, fem, neut, plural, True, pstem):
        out.append((text, code, None))
    if "ср" in flags:
        base = list(out)
        for deg, pre in (("ср", "по-"), ("пр", "най-")):
            out += [(pre + t, "П" + deg + c[1:], None) for t, c, _ in base]
    return out


def adverb(head, wcode, parts, flags):
    out = [(head, "Нф", None)]
    if "ср" in flags:
        out += [("по-" + head, "Нср", None), ("най-" + head, "Нпр", None)]
    return out


def _conjugation(head, second):
    if second.endswith(("аш", "яш")) and head.endswith(("ам", "ям")):
        return 3
    if second.endswith("еш"):
        return 1
    if second.endswith("иш"):
        return 2
    raise ParadigmError("%s: the 2nd person %s sets no conjugation" % (head, second))


def verb(head, wcode, parts, flags, aspect):
    second = parts.get("2")
    if not second:
        raise ParadigmError("%s: the 2nd person singular (2=) is missing" % head)
    second = second[0]
    conj = _conjugation(head, second)
    out = []

    def add(code, texts, tag=None):
        for t in texts:
            out.append((t, code, tag))

    if conj == 3:
        s3 = second[:-1]
        pres = [head, second, s3, s3 + "ме", s3 + "те", s3 + "т"]
    else:
        st = second[:-2]
        th = "е" if conj == 1 else "и"
        pres = [head, second, st + th, st + th + "м", st + th + "те", head + "т"]
    for (pe, n), f in zip((("1", "е"), ("2", "е"), ("3", "е"), ("1", "м"), ("2", "м"), ("3", "м")), pres):
        add("Гдс" + pe + n, [f])
    # aorist
    aor = parts.get("а") or ([pres[2] + "х"] if conj == 3 else None)
    if not aor:
        raise ParadigmError("%s: the aorist (а=) is missing" % head)
    for a in aor:
        s = a[:-1]
        s23 = s
        if s.endswith("о"):
            # рекох - рече; a я of the stem turns into е before it (влязох - влезе)
            b = s[:-2]
            i = b.rfind("я")
            if i > 0 and b[i - 1] in CONS:
                b = b[:i] + "е" + b[i + 1:]
            s23 = b + PAL2.get(s[-2], s[-2]) + "е"
        add("Гда1е", [a], "AOR")
        add("Гда2е", [s23], "AOR")
        add("Гда3е", [s23], "AOR")
        add("Гда1м", [s + "хме"], "AOR")
        add("Гда2м", [s + "хте"], "AOR")
        add("Гда3м", [s + "ха"], "AOR")
    # imperfect
    imp = parts.get("н")
    if imp is None:
        imp = [pres[2] + "х"] if conj == 3 else [second[:-2] + "ех"]
    istems = []
    for i in imp:
        s = i[:-1]
        s2 = s
        if conj != 3 and s[-1] in "яа" and len(s) >= 2 and (s[-1] == "я" or s[-2] in HUSHING):
            s2 = s[:-1] + "е"
        istems.append((s, s2))
        add("Гдн1е", [i])
        add("Гдн2е", [s2 + "ше"])
        add("Гдн3е", [s2 + "ше"])
        add("Гдн1м", [s + "хме"])
        add("Гдн2м", [s + "хте"])
        add("Гдн3м", [s + "ха"])
    # imperative
    impv = parts.get("пов")
    if impv is None and "безл" not in flags:
        if conj == 3:
            impv = [pres[2] + "й"]
        else:
            st = second[:-2]
            impv = [st + "й"] if st[-1] in VOWELS else [st + "и"]
    for v in impv or []:
        add("Гпов2е", [v])
        add("Гпов2м", [v + "те" if v[-1] in CONS else v[:-1] + "ете"])
    # past active participle of the aorist
    pa = parts.get("па")
    if pa is None:
        pa = []
        for a in aor:
            s = a[:-1]
            if s.endswith("о"):
                b = s[:-1]
                pa.append(b[:-1] + "л" if b[-1] in "тд" else b + "ъл")
            else:
                pa.append(s + "л")
    for m in pa:
        stem = m[:-2] + "л" if m.endswith("ъл") else m
        pl = parts["пал"][0] if parts.get("пал") else _yat_plural(stem, conj) + "и"
        for code, t in _decline("Гпа", m, [stem + "а"], [stem + "о"], [pl]):
            out.append((t, code, "AOR"))
    # past active participle of the imperfect: four forms, no article
    for s, _ in istems:
        m = s + "л"
        for code, t in _decline("Гпн", m, [m + "а"], [m + "о"], [_yat_plural(m, conj, True) + "и"], False):
            out.append((t, code, None))
    # past passive participle
    for m in parts.get("пс", []):
        pl = _yat_plural(m, conj) + "и"
        for code, t in _decline("Гпс", m, [m + "а"], [m + "о"], [pl]):
            out.append((t, code, "PASS"))
    # present active participle and adverbial participle: imperfective verbs only
    if aspect != "св" and "безл" not in flags:
        for s, s2 in istems:
            m = s + "щ"
            for code, t in _decline("Гпд", m, [m + "а"], [m + "о"], [m + "и"]):
                out.append((t, code, None))
            add("Гдееп", [s2 + "йки"])
    if "безл" in flags:
        out = [(t, c, g) for t, c, g in out if not c.startswith("Гд") or c[3] == "3" or c == "Гдееп"]
        out = [(t, c, g) for t, c, g in out if not c.startswith("Гд") or c[4] == "е" or c == "Гдееп"]
    return out, conj


def build(head, wcode, aspect, parts, flags):
    """[(form, form code, stress tag)] of a checked lemma, the main form first; and
    the conjugation of a verb (0 for other words)."""
    unknown = [k for k in parts if k not in D.FORM_CODES and k not in KEYS]
    if unknown:
        raise ParadigmError("%s: unknown keys %s" % (head, ", ".join(sorted(unknown))))
    letter = wcode[0]
    conj = 0
    explicit = {k: v for k, v in parts.items() if k in D.FORM_CODES}
    if letter == "С":
        forms = noun(head, wcode, parts, flags)
    elif letter == "П" or wcode == "Чр":
        forms = adjective(head, wcode, parts, flags)
    elif letter == "Г" and ("2" in parts or not explicit):
        forms, conj = verb(head, wcode, parts, flags, aspect)
    elif letter == "Н" and not explicit:
        forms = adverb(head, wcode, parts, flags)
    elif explicit:
        forms = []
    else:
        forms = [(head, UNINFLECTED.get(letter, "Нф"), None)]
    if explicit:
        order = list(explicit)
        forms = [f for f in forms if f[1] not in explicit]
        for code in order:
            forms += [(t, code, None) for t in explicit[code]]
    bad = [c for _, c, _ in forms if c not in D.FORM_CODES]
    if bad:
        raise ParadigmError("%s: unknown form codes %s" % (head, ", ".join(sorted(set(bad)))))
    if not any(t == head for t, _, _ in forms):
        raise ParadigmError("%s: the headword is not among its forms" % head)
    return forms, conj


KEYS = {"мн", "ч", "б", "з", "ж", "2", "а", "н", "па", "пал", "пс", "пов"}
