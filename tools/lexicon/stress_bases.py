"""The bases a derived lemma takes its stress from.

Bulgarian keeps the stress of the base in most derivatives: a verbal noun in -не
stresses the vowel its verb stresses in the imperfect or the aorist (чете́ше -
чете́не, писа́х - писа́не, ра́ботех - ра́ботене), an abstract noun in -ост the
adjective's vowel (я́сен - я́сност), a feminine in -ка the masculine's (учи́тел -
учи́телка), an adverb in -о the adjective's (бъ́рз - бъ́рзо).  A rule applies only
where the stressed vowel of the base survives in the derivative: a base stressed on
a vowel the derivative drops tells nothing, and the model decides."""

from collections import defaultdict

import stress as S

# The forms whose stem, with -не, makes the verbal noun: the imperfect (четеше,
# работех) and the aorist (писах); the imperfect first, as it is the noun's source.
VERBAL_NOUN_STEMS = (("Гдн2е", "ше"), ("Гдн1е", "х"), ("Гда1е", "х"))

NOUN_CLASSES = ("noun_m", "noun_f_a", "noun_m_a", "noun_f_cons", "noun_n", "noun_m_vowel")


def base_spellings(stem, endings, fleeting="еъ"):
    """The headwords a stem can come from: the stem with each of `endings`, and the
    bare stem also with a fleeting vowel before its last consonant (ясн - ясен,
    добр - добър, ниск - нисък)."""
    for ending in endings:
        yield stem + ending
        if fleeting and not ending and len(stem) > 2 and stem[-1] not in S.VOWELS and stem[-2] not in S.VOWELS:
            for v in fleeting:
                yield stem[:-1] + v + stem[-1]


# (name, classes of the derivative, suffix, classes of the base, endings the base
# adds to the derivative's stem[, the fleeting vowels the base may have])
SUFFIX_RULES = (
    ("-ост from an adjective", ("noun_f_cons",), "ост", ("adj",), ("",)),
    ("-ство from an adjective or a noun", ("noun_n",), "ство", ("adj",) + NOUN_CLASSES, ("",)),
    ("-чество from a noun", ("noun_n",), "чество", NOUN_CLASSES, ("ч", "к")),
    ("-ка from a masculine noun", ("noun_f_a",), "ка", ("noun_m",), ("", "ин", "ец")),
    ("-ница from a masculine in -ник", ("noun_f_a",), "ца", ("noun_m",), ("к",)),
    ("-ичка from a masculine in -ник", ("noun_f_a",), "чка", ("noun_m",), ("к",)),
    ("-ичка diminutive", ("noun_f_a",), "ичка", ("noun_f_a",), ("а",)),
    ("-чка diminutive of -ца", ("noun_f_a",), "чка", ("noun_f_a",), ("ца",)),
    ("-ник from a noun or an adjective", ("noun_m",), "ник", ("adj",) + NOUN_CLASSES, ("", "а", "о", "ен")),
    ("-ски from a noun", ("adj",), "ски", NOUN_CLASSES + ("proper",), ("", "ин", "а", "ия")),
    ("-ец from a place name", ("noun_m",), "ец", ("proper",), ("ия", "", "а")),
    ("-ически from a noun in -ник", ("adj",), "чески", ("noun_m",), ("к",)),
    ("-ен from a noun", ("adj",), "ен", NOUN_CLASSES, ("", "а", "о", "е")),
    # not from an adjective with a fleeting ъ: many move the stress to the ending
    # (добър - добро, мъдър - мъдро)
    ("-о adverb from an adjective", ("adverb",), "о", ("adj",), ("",), "е"),
    ("-ов, -ова name from a noun", ("proper",), "ов", NOUN_CLASSES + ("proper",), ("", "а", "о", "е")),
    ("-ов, -ова name from a noun", ("proper",), "ова", NOUN_CLASSES + ("proper",), ("", "а", "о", "е")),
)


# Suffixes that take the stress themselves when they make a noun of an adjective
# (бъ́рз - бързина́, широ́к - ширина́, ти́х - тишина́): (name, classes of the
# derivative, suffix, classes of the base, endings the base adds to the stem).
STRESSED_SUFFIX_RULES = (
    ("-ина from an adjective", ("noun_f_a",), "ина", ("adj",), ("", "ок", "ък")),
)


# A noun stressed on such a prefix gives it up in its derivatives (о́тговор -
# отгово́рен, ра́зговор - разгово́рник, у́дар - уда́рен).
VERBAL_PREFIXES = tuple("""пре по при про раз из от за на до об под пред въз вз въ съ
    у о над""".split())


def carried_index(base, base_pos, word):
    """The vowel index in `word` of the base's stressed character position, or None
    where the derivative does not keep that vowel.  A name and a common word compare
    without the capital (Ябълков - ябълка)."""
    if base_pos < S.common_prefix(base.lower(), word.lower()) and base[base_pos] in S.VOWELS:
        return S.char_to_index(word, base_pos)
    return None


class Bases:
    """Finds the base of a lemma among the lexicon's lemmas and their forms.

    lemmas: iterable of (headword, class, conjugation, aspect, forms), forms as
    [(text, form code, stress tag)]."""

    def __init__(self, lemmas):
        # noun -> [(verb, class, conjugation, form, tag, code)], imperfective verbs first
        found = defaultdict(list)
        self.heads = set()
        for head, cls, conj, aspect, forms in lemmas:
            self.heads.add(head)
            if not (cls or "").startswith("verb"):
                continue
            by_code = {code: (text, tag) for text, code, tag in forms if code}
            for rank, (code, ending) in enumerate(VERBAL_NOUN_STEMS):
                got = by_code.get(code)
                if got and got[0].endswith(ending):
                    noun = got[0][:-len(ending)] + "не"
                    found[noun].append((aspect == "св", rank, head, cls, conj, got[0], got[1], code))
        self.verbal_nouns = {n: [c[2:] for c in sorted(cands, key=lambda c: c[:2])]
                             for n, cands in found.items()}

    @staticmethod
    def from_verb_form(word, known, candidates):
        for verb, cls, conj, form, tag, code in candidates:
            i = known.get((verb, cls))
            if i is None:
                continue
            vp = S.vowel_positions(verb)
            if i >= len(vp):
                continue
            ctx = {"verb_conj": conj, "code": code, "end_stressed": i == len(vp) - 1}
            p = S.form_stress(verb, vp[i], form, tag, ctx)
            if p is not None:
                return carried_index(form, p, word)
        return None

    def prefix_stressed(self, base, i):
        """Whether `base` is stressed on a verbal prefix: on its first vowel, and a
        prefix stands before a word of the lexicon (о́тговор - говор)."""
        return i == 0 and any(base.startswith(p) and base[len(p):] in self.heads for p in VERBAL_PREFIXES)

    def suffixed(self, word, cls, known, rule):
        _, classes, suffix, base_classes, endings = rule[:5]
        if cls not in classes or not word.endswith(suffix) or len(word) < len(suffix) + 3:
            return None
        for spelling in base_spellings(word[:-len(suffix)], endings, *rule[5:]):
            for base_cls in base_classes:
                # a name and a common word derive from each other (Ябълков - ябълка,
                # Румъния - румънец)
                if base_cls == "proper":
                    base = spelling[:1].upper() + spelling[1:]
                else:
                    base = spelling.lower()
                i = known.get((base, base_cls))
                if i is not None:
                    vp = S.vowel_positions(base)
                    if i >= len(vp) or self.prefix_stressed(base, i):
                        return None
                    return carried_index(base, vp[i], word)
        return None

    def derived(self, word, cls, known):
        """(vowel index, rule name) of `word` from a base in `known` ({(headword,
        class): vowel index}), or None."""
        if cls == "noun_n" and word.endswith("не"):
            i = self.from_verb_form(word, known, self.verbal_nouns.get(word, ()))
            if i is not None:
                return i, "-не from a verb"
        for rule in SUFFIX_RULES:
            i = self.suffixed(word, cls, known, rule)
            if i is not None:
                return i, rule[0]
        for name, classes, suffix, base_classes, endings in STRESSED_SUFFIX_RULES:
            if cls in classes and word.endswith(suffix) and len(word) > len(suffix) + 1:
                stem = word[:-len(suffix)]
                # not from an adjective in -ен: ра́вен - равни́на
                if any((b, c) in known for b in base_spellings(stem, endings, "ъ") for c in base_classes):
                    return len(S.vowel_positions(word)) - 1, name
        return None
