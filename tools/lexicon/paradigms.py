"""Bulgarian inflection classes and the matcher that assigns a stem's forms to one.

Every class is a generator: given the lemma (the main form) and a membership test
for the known forms, it lists the class's slots in their fixed order, each slot a
form description code and the candidate spellings that Bulgarian grammar allows
for it (stem alternations such as к/ц, я/е and the dropped ъ/е are candidates of
their own).  The matcher realises every class over the form set, keeps the
spellings that exist, and picks the class that explains the most forms; ties are
resolved by the order of CLASSES (the more common reading first) and by the
gender rules in `choose_noun_gender`.

A candidate is (text, stress) where stress is None (the stressed vowel stays where
the lemma has it, or moves to the first vowel after the part shared with the
lemma) or a tag understood by stress.py.
"""

VOWELS = set("аъеиоуяюэыАЪЕИОУЯЮЭЫ")
CONS = set("бвгджзйклмнпрстфхцчшщьБВГДЖЗЙКЛМНПРСТФХЦЧШЩЬ")

PAL1 = {"к": "ц", "г": "з", "х": "с"}  # before и in plurals: ученик - ученици
PAL2 = {"к": "ч", "г": "ж", "х": "ш"}  # before е: пека - печеш, юнак - юначе
DEPAL = {"ш": "с", "ж": "з", "ч": "к", "щ": "ст"}  # пиша - писах, плача - плаках


def uniq(seq):
    out = []
    for s in seq:
        if s and s not in out:
            out.append(s)
    return out


def nvowels(s):
    return sum(1 for c in s if c in VOWELS)


def pal(s, table):
    if s and s[-1] in table:
        return s[:-1] + table[s[-1]]
    return s


def drop(s):
    """Drops the ъ or е of a final syllable: вятър - ветр, орел - орл, конец - конц."""
    if len(s) >= 3 and s[-2] in "ъе" and s[-1] in CONS and s[-3] in CONS:
        return s[:-2] + s[-1]
    return None


def ya_e(s):
    """The я of the last syllable that becomes е: бял - бели, пял - пели."""
    i = s.rfind("я")
    if i <= 0 or s[i - 1] in VOWELS:
        return None
    return s[:i] + "е" + s[i + 1:]


def e_ya(s):
    i = s.rfind("е")
    if i <= 0 or s[i - 1] in VOWELS:
        return None
    return s[:i] + "я" + s[i + 1:]


def agree(prefix, masc, stems, plural_stems, soft=False):
    """Slots of a word that agrees like an adjective: masculine form, then the
    stems of the feminine/neuter and of the plural forms."""
    slots = [(prefix + "мн", [masc])]
    mdef = []
    for p in plural_stems:
        mdef += [p + "ия", p + "ият"]
    slots.append((prefix + "мк", [m for m in mdef if m.endswith("ия")]))
    slots.append((prefix + "мп", [m for m in mdef if m.endswith("ият")]))
    f, fd, n, nd = [], [], [], []
    for s in stems:
        f.append(s + "а")
        fd.append(s + "ата")
        n.append(s + "о")
        nd.append(s + "ото")
    if soft:
        f += [masc + "я"]
        fd += [masc + "ята"]
        n += [masc + "ьо", masc + "ю"]
        nd += [masc + "ьото", masc + "юто"]
    slots += [(prefix + "жн", f), (prefix + "жч", fd), (prefix + "сн", n), (prefix + "сч", nd)]
    slots.append((prefix + "лн", [p + "и" for p in plural_stems]))
    slots.append((prefix + "лч", [p + "ите" for p in plural_stems]))
    return slots


# --------------------------------------------------------------------- nouns
def noun_masc(L, has, forms=None):
    """Masculine noun ending in a consonant (стол, учител, герой, вятър, ученик)."""
    if not L or L[-1] not in CONS:
        return None
    sg = uniq([L, drop(L), L[:-1] if L.endswith("й") else None])
    # the short article goes with its full one: -а with -ът, -я with -ят (братя is a plural)
    full_a = any(has(b + "ът") for b in sg)
    full_ya = any(has(b + "ят") for b in sg)
    # a changed stem (вятъра, but not уста from усет) needs its own full article
    short = ([b + "а" for b in sg if has(b + "ът") or b == L and full_a]
             + [b + "я" for b in sg if has(b + "ят") or b == L and full_ya])
    full = [b + e for b in sg for e in ("ът", "ят")]
    voc = uniq([L + "е", L + "о", L + "ю", L[:-1] + "ю" if L.endswith("й") else None, pal(L, PAL2) + "е", (drop(L) or "") + "о" if drop(L) else None])
    pb = uniq([L, pal(L, PAL1), drop(L), drop(L) and pal(drop(L), PAL1), ya_e(L),
               ya_e(L) and drop(ya_e(L)), L[:-2] if L.endswith("ин") else None,
               L[:-1] if L.endswith("й") else None,
               L[:-2] + "й" + L[-1] if len(L) > 3 and L[-2] == "е" and L[-3] in VOWELS else None])
    pl, pld = [], []
    strong_plural = any(has(b + e) for b in pb for e in ("и", "ове", "еве", "ища"))
    for b in pb:
        for e, ed, strong in (("и", "ите", True), ("ове", "овете", "OVE"), ("еве", "евете", "OVE"),
                              ("ища", "ищата", True), ("е", "ете", False), ("я", "ята", False),
                              ("а", "ата", False)):
            p, pd = b + e, b + ed
            if strong is False and (strong_plural or not (has(p) and has(pd))):
                continue  # -е, -я, -а plurals (мъже, братя, крака) only alone and with their article
            tag = "OVE" if strong == "OVE" else None
            pl.append((p, tag))
            pld.append((pd, tag))
    slots = [("Снмен", [L]), ("Снмеч", short), ("Снмеп", full),
             ("Снммн", pl), ("Снммч", pld), ("Снмб", short), ("Снмз", voc)]
    return slots


def noun_masc_vowel(L, has, forms=None):
    """Masculine noun in -о or -е with a plural in -овци (дядо, чичо, аташе)."""
    if not L or L[-1] not in "оеиу":
        return None
    b = L[:-1]
    pl = uniq([b + "овци", L + "вци", L + "та", b + "ища"])
    return [("Снмен", [L]), ("Снмеч", [L + "то"]), ("Снммн", pl),
            ("Снммч", [p + "те" if p.endswith("и") else p + "та" for p in pl])]


def noun_a(gender):
    def gen(L, has, forms=None):
        """Noun in -а/-я (жена, линия; masculine: баща, съдия)."""
        if not L or L[-1] not in "ая":
            return None
        b = L[:-1]
        g = gender
        pl = uniq([b + "и", pal(b, PAL1) + "и", ya_e(b) and ya_e(b) + "и", b if b.endswith("и") else None,
                   pal(b, PAL1) + "е" if b.endswith("к") else None, b + "ове", b + "овци"])
        voc = uniq([b + "о", b + "е", b + "ьо", b + "йо", pal(b, PAL2) + "е"])
        return [("Сн%sен" % g, [L]), ("Сн%sеч" % g, [L + "та"]),
                ("Сн%sмн" % g, pl), ("Сн%sмч" % g, [p + "те" for p in pl]),
                ("Сн%sз" % g, voc)]
    return gen


def noun_fem_cons(L, has, forms=None):
    """Feminine noun in a consonant (радост, нощ, пролет): the article is stressed."""
    if not L or L[-1] not in CONS:
        return None
    return [("Снжен", [L]), ("Снжеч", [(L + "та", "ART")]),
            ("Снжмн", [L + "и"]), ("Снжмч", [L + "ите"])]


def noun_neut(L, has, forms=None):
    """Neuter noun in -о, -е, -и, -у, -ю (село, море, учреждение, такси, име)."""
    if not L or L[-1] not in "оеиую":
        return None
    b = L[:-1]
    cands = [b + "а", b + "я", b + "ия" if L.endswith("не") else None, L + "та", b + "ета", L + "на", b + "ена", ya_e(b) and ya_e(b) + "а",
             pal(b, PAL2) + "и" if b.endswith("к") else None, b + "ища", b + "ове",
             b[:-1] + "ца" if b.endswith("т") else None]
    pl = uniq(cands)
    return [("Снсен", [L]), ("Снсеч", [L + "то"]), ("Снсмн", pl),
            ("Снсмч", [p + ("та" if p[-1] in "ая" else "те") for p in pl])]


# ---------------------------------------------------------------- adjectives
def adjective(L, has, forms=None):
    """Adjective: masculine singular is the lemma (нов, добър, бял, син, български)."""
    if not L:
        return None
    if L.endswith("и"):
        b = L[:-1]
        slots = [("Пмн", [L]), ("Пмк", [L + "я"]), ("Пмп", [L + "ят"]),
                 ("Пжн", [b + "а", b + "я"]), ("Пжч", [b + "ата", b + "ята"]),
                 ("Псн", [b + "о", b + "е"]), ("Псч", [b + "ото", b + "ето"]),
                 ("Плн", [L]), ("Плч", [L + "те"])]
        return slots
    if L[-1] not in CONS:
        return None
    stems = uniq([L, drop(L), L[:-2] + "йн" if L.endswith("ен") and len(L) > 2 and L[-3] in VOWELS else None,
                  L[:-2] + "ьн" if L.endswith("ен") else None])
    pls = uniq(stems + [ya_e(s) for s in stems])
    return agree("П", L, stems, pls, soft=True)


# --------------------------------------------------------------------- verbs
def _participle(prefix, masc, stem, tag=None):
    """A participle declined like an adjective; masc is its masculine form."""
    stems = [stem]
    pls = uniq([stem, ya_e(stem)])
    slots = agree(prefix, masc, stems, pls)
    return [(code, [(c, tag) for c in cands]) for code, cands in slots]


def verb(L, has, forms=None):
    """Verb; the lemma is the first person singular of the present tense.

    Conjugation I (чета, четеш), II (говоря, говориш) or III (чакам, чакаш).
    The aorist stem is the part before -хме of a form that is not the imperfect."""
    if len(L) < 2:
        return None
    slots = []
    if L[-1] == "м" and has(L[:-1] + "деш"):
        # дам, ям: the present of the first conjugation on a stem in -д
        conj, th = 1, "е"
        b = L[:-1] + "д"
        pb = [b]
        pres = [[L], [b + "еш"], [b + "е"], [b + "ем"], [b + "ете"], [b + "ат"]]
        imperf = [b + "е", b + "я"]
        P = b
    elif L.endswith("ам") or L.endswith("ям"):
        conj = 3
        P = L[:-1]
        pres = [[L], [P + "ш"], [P], [P + "ме"], [P + "те"], [P + "т"]]
        imperf = [P]
        pb = [P]
    elif L[-1] in "ая":
        b = L[:-1]
        pb = uniq([b, pal(b, PAL2), ya_e(b), ya_e(pal(b, PAL2) or "")])
        if any(has(x + "еш") for x in pb):
            conj, th = 1, "е"
        elif any(has(x + "иш") for x in pb):
            conj, th = 2, "и"
        else:
            return None
        pres = [[L], [x + th + "ш" for x in pb], [x + th for x in pb], [x + th + "м" for x in pb],
                [x + th + "те" for x in pb], [L + "т"]]
        imperf = uniq([x + v for x in pb for v in ("е", "я")])
        P = b
    else:
        return None
    # aorist stems: from the forms in -хме that are not the imperfect
    aor = []
    if forms is not None:
        for f in forms:
            if f.endswith("хме"):
                s = f[:-3]
                # an aorist stem shares the lemma's root (a pool of loose forms may hold others)
                if (s not in imperf or conj == 3) and has(s + "х") and (
                        len(os_prefix(s, L)) >= len(L) - 2
                        or len(os_prefix(s.replace("я", "е"), L.replace("я", "е"))) >= len(L) - 1):
                    # an aorist in -ох is built on the present stem (чета - четох, сека - сякох)
                    if s.endswith("о") and conj != 3 and s[:-1].replace("я", "е") not in {
                            x.replace("я", "е") for x in pb + [L[:-1]]}:
                        continue
                    aor.append(s)
    else:
        base = P if conj == 3 else L[:-1]
        for x in uniq([base, pal(base, DEPAL), e_ya(base), pal(base, DEPAL) and e_ya(pal(base, DEPAL))]):
            for v in ("о", "а", "я", "и", "е", ""):
                s = x + v
                if conj == 3 and s != P and v != "":
                    continue
                if (s not in imperf or conj == 3) and has(s + "х") and has(s + "хме"):
                    aor.append(s)
    if forms is not None and not aor:
        # the aorist in -ях that is spelled like the imperfect (бдях, горях)
        aor = [i for i in imperf if i.endswith("я") and has(i + "хме") and has(i)]
    aor = sorted(uniq(aor), key=lambda s: (-len(os_prefix(s, L)), s))
    if not aor and conj == 3:
        aor = [P]
    # finite forms
    for i, (pe, n) in enumerate((("1", "е"), ("2", "е"), ("3", "е"), ("1", "м"), ("2", "м"), ("3", "м"))):
        slots.append(("Гдс%s%s" % (pe, n), pres[i]))
    a23 = [a[:-1] + "е" if a.endswith("о") else a for a in aor]
    slots += [("Гда1е", [(a + "х", "AOR") for a in aor]), ("Гда2е", [(a, "AOR") for a in a23]),
              ("Гда3е", [(a, "AOR") for a in a23]), ("Гда1м", [(a + "хме", "AOR") for a in aor]),
              ("Гда2м", [(a + "хте", "AOR") for a in aor]), ("Гда3м", [(a + "ха", "AOR") for a in aor])]
    slots += [("Гдн1е", [i + "х" for i in imperf]), ("Гдн2е", [i + "ше" for i in imperf]),
              ("Гдн3е", [i + "ше" for i in imperf]), ("Гдн1м", [i + "хме" for i in imperf]),
              ("Гдн2м", [i + "хте" for i in imperf]), ("Гдн3м", [i + "ха" for i in imperf])]
    if conj == 3:
        imp = [P + "й"]
        impm = [P + "йте"]
    elif L[-1] == "м":
        imp = [L[:-1] + "й", L[:-1] + "ж"]
        impm = [L[:-1] + "йте", L[:-1] + "жте"]
    else:
        imp, impm = [], []
        for x in pb:
            if x and x[-1] in VOWELS:
                imp.append(x + "й")
                impm.append(x + "йте")
            else:
                imp.append(x + "и")
                impm.append(x + "ете")
    slots += [("Гпов2е", uniq(imp)), ("Гпов2м", uniq(impm))]
    # past active participle of the aorist
    for a in aor:
        if a.endswith("о") or a.endswith("е"):
            s = a[:-1]
            if s.endswith("т") or s.endswith("д"):
                slots += _participle("Гпа", s[:-1] + "л", s[:-1] + "л", "AOR")
            else:
                slots += _participle("Гпа", s + "ъл", s + "л", "AOR")
                if s.endswith("ш"):
                    slots += _participle("Гпа", s + "ъл", s + "л", "AOR")
        else:
            slots += _participle("Гпа", a + "л", a + "л", "AOR")
    # past active participle of the imperfect
    for i in imperf:
        slots += _participle("Гпн", i + "л", i + "л")
    # past passive participle
    pp = []
    for a in aor:
        pp += [a + "н", a + "т"]
        if a and a[-1] in "оеи":
            pp.append(a[:-1] + "ен")
    for x in pb:
        pp.append(x + "ен")
    if conj == 3:
        pp.append(P + "н")
    for x in uniq(pp):
        if has(x + "а") or has(x + "о") or has(x) and x.endswith("н"):
            slots += _participle("Гпс", x, x, "PASS")
    # present active participle and adverbial participle (imperfective verbs)
    if conj == 3:
        slots += _participle("Гпд", P + "щ", P + "щ")
        slots.append(("Гдееп", [P + "йки"]))
    else:
        for x in pb:
            for v in ("ещ", "ящ", "ащ"):
                if has(x + v) or has(x + v + "а"):
                    slots += _participle("Гпд", x + v, x + v)
        slots.append(("Гдееп", uniq([x + "ейки" for x in pb] + [x + "йки" for x in pb])))
    return slots, conj


def os_prefix(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return a[:n]


def _verb_gen(conj_wanted):
    def gen(L, has, forms=None):
        r = verb(L, has, forms)
        if r is None:
            return None
        slots, conj = r
        if conj != conj_wanted:
            return None
        return slots
    gen.__doc__ = "Verb of conjugation %d." % conj_wanted
    return gen


# how the stress behaves in each class (the rules are in stress.py)
STRESS_NOTES = {
    "verb1": "present and imperfect keep the lemma's vowel; a lemma stressed on its ending moves "
             "the aorist, its participle and the passive participle to the last stem vowel "
             "(чета - четох, чел, четен); a stem-stressed lemma whose aorist adds а/я stresses it "
             "(пиша - писах, писал)",
    "verb2": "the lemma's vowel (говоря - говорих, говорех); the passive participle of an "
             "ending-stressed lemma moves to the stem (говорен)",
    "verb3": "the lemma's vowel throughout (чакам, чаках, чакал)",
    "adj": "the lemma's vowel; a stressed dropped ъ/е passes the stress to the ending (добър - добра)",
    "noun_m": "the lemma's vowel; one-syllable nouns (and those whose ъ drops) stress the plural "
              "-ове/-еве (столове, столовете, ветрове)",
    "noun_f_a": "the lemma's vowel; an ending stress stays on the ending (жена - жени)",
    "noun_m_a": "as noun_f_a",
    "noun_f_cons": "the lemma's vowel, but the singular article is stressed (радостта, нощта)",
    "noun_n": "the lemma's vowel; an ending stress stays on the ending (село - села)",
    "noun_m_vowel": "the lemma's vowel",
}
EXAMPLES = {"verb1": "чета", "verb2": "говоря", "verb3": "чакам", "adj": "добър", "noun_m": "стол",
            "noun_f_a": "жена", "noun_m_a": "съдия", "noun_f_cons": "радост", "noun_n": "село",
            "noun_m_vowel": "дядо"}

# (name, word code, generator). Order matters for ties: the first wins.
CLASSES = [
    ("verb1", "Г1", _verb_gen(1)),
    ("verb2", "Г2", _verb_gen(2)),
    ("verb3", "Г3", _verb_gen(3)),
    ("adj", "П", adjective),
    ("noun_m", "Снм", noun_masc),
    ("noun_f_a", "Снж", noun_a("ж")),
    ("noun_m_a", "Снм", noun_a("м")),
    ("noun_f_cons", "Снж", noun_fem_cons),
    ("noun_n", "Снс", noun_neut),
    ("noun_m_vowel", "Снм", noun_masc_vowel),
]

# masculine nouns in -а/-я (persons); the suffixes -джия/-чия make masculine nouns
MASC_A = set("""баща владика колега слуга съдия войвода паша ага""".split())
MASC_A_SUFFIXES = ("джия", "чия", "лия")
# masculine nouns in -о/-е
MASC_O = set("""дядо чичо вуйчо татко батко бате аташе""".split())


def realize(slots, has):
    """[(form, code, stress_tag)] for the candidates that exist, in slot order."""
    out = []
    seen = set()
    for code, cands in slots:
        for c in cands:
            if isinstance(c, tuple):
                text, tag = c
            else:
                text, tag = c, None
            if text and has(text) and (text, code) not in seen:
                seen.add((text, code))
                out.append((text, code, tag))
    return out


def match(L, forms, exclude=None, exclude_pos=None):
    """Best class for a lemma and its forms: (name, word code, [(form, code, tag)])
    or (None, None, []) when no class explains more than the lemma itself."""
    fs = set(forms)
    has = fs.__contains__
    best = (None, None, [], 0)
    for name, wcode, gen in CLASSES:
        if name == exclude or exclude_pos and wcode[0] == exclude_pos:
            continue
        slots = gen(L, has, forms)
        if not slots:
            continue
        tagged = realize(slots, has)
        cover = len({t for t, _, _ in tagged})
        if cover > best[3]:
            best = (name, wcode, tagged, cover)
    name, wcode, tagged, cover = best
    if name is None or (cover <= 1 and len(fs) > 1):
        return None, None, []
    # gender rules for the classes that share their forms
    low = L.lower()
    if name == "noun_f_a" and (low in MASC_A or low.endswith(MASC_A_SUFFIXES)):
        slots = noun_a("м")(L, has)
        name, wcode, tagged = "noun_m_a", "Снм", realize(slots, has)
    if name == "noun_n" and low in MASC_O:
        tagged = [(t, "Снм" + c[3:], g) for t, c, g in tagged]
        name, wcode = "noun_m_vowel", "Снм"
    return name, wcode, tagged
