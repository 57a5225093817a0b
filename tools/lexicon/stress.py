"""Stress: the stressed-words list, the per-form stress rules and the predictor.

A stress is a 0-based vowel index over the dictionary's vowel set
(а ъ е и о у я ю э ы and their capitals)."""

import lzma
import os
import unicodedata
from collections import Counter, defaultdict

from descriptions import FORM_CODES

VOWELS = set("аъеиоуяюэыАЪЕИОУЯЮЭЫ")
ACUTE = "\u0301"


def vowel_positions(word):
    return [i for i, c in enumerate(word) if c in VOWELS]


def _decompose(word):
    """The word with every accent as a combining mark after its letter (a precomposed
    и + U+0301 is split), but й kept as one letter."""
    w = unicodedata.normalize("NFD", unicodedata.normalize("NFC", word))
    return w.replace("\u0418\u0306", "Й").replace("\u0438\u0306", "й")


def load_stressed(path):
    """{word: set of tuples of stressed character positions} from a file of words
    written with U+0301 after each stressed vowel (xz-compressed or plain)."""
    opener = lzma.open if path.endswith(".xz") else open
    out = defaultdict(set)
    with opener(path, "rt", encoding="utf-8") as f:
        for raw in f:
            w = _decompose(raw.strip())
            if not w or ACUTE not in w:
                continue
            plain, marks = [], []
            for c in w:
                if c == ACUTE:
                    if plain and plain[-1] in VOWELS:
                        marks.append(len(plain) - 1)
                elif unicodedata.combining(c):
                    continue
                else:
                    plain.append(c)
            if marks:
                out["".join(plain)].add(tuple(marks))
    return out


def char_to_index(word, pos):
    return sum(1 for c in word[:pos] if c in VOWELS)


def common_prefix(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def syllables(lemma):
    """The vowels of a headword, less a fleeting ъ before its last consonant (вятър,
    ветрове); a one-syllable word keeps its ъ (кръг, кръгове)."""
    n = len(vowel_positions(lemma))
    return n - 1 if n > 1 and len(lemma) > 2 and lemma[-2] == "ъ" else n


AORIST_ENDINGS = ("хме", "хте", "ха", "х")
ACTIVE_PARTICIPLE_ENDINGS = ("ла", "ло", "ли", "л")
PASSIVE_PARTICIPLE_ENDINGS = ("на", "но", "ни", "н", "та", "то", "ти", "т")


def aorist_stem_stress(lemma, form, tag, code=None):
    """Character position of the stressed vowel of an aorist or past participle of a
    1st-conjugation verb stressed on its ending: the last vowel of the aorist stem.
    The theme vowel of an aorist in -ох (четох, чете) and the fleeting ъ of a
    participle (донесъл) are not part of it, unless the stem would then have fewer
    vowels than the present's (кълна - клех). A stem that loses or changes its
    vowel keeps the stress after the prefix: избрах, избран, привлякох, умрях."""
    code = code or ""
    if code.startswith("Гпа") or (not code and tag == "AOR" and form.endswith(ACTIVE_PARTICIPLE_ENDINGS)):
        endings, themes = ACTIVE_PARTICIPLE_ENDINGS, "ъ"
    elif code.startswith("Гда") or (not code and tag == "AOR"):
        endings, themes = AORIST_ENDINGS, "ое"
    else:
        endings, themes = PASSIVE_PARTICIPLE_ENDINGS, "е"
    stem = form
    if code[:2] == "Гп" and code[-1:] in ("к", "п", "ч"):  # the definite forms: избраният, избраната
        for article in ("ият", "ия", "та", "то", "те"):
            if stem.endswith(article):
                stem = stem[:-len(article)]
                break
    form_stem = stem
    for e in endings:
        if form_stem.endswith(e) and len(form_stem) > len(e):
            stem = form_stem[:-len(e)]
            break
    present_vowels = len(vowel_positions(lemma[:-1]))
    if stem[-1:] and stem[-1] in themes and len(vowel_positions(stem[:-1])) >= max(present_vowels, 1):
        stem = stem[:-1]
    vp = vowel_positions(form)
    inside = [p for p in vp if p < len(stem)]
    return inside[-1] if inside else vp[-1]


def imperative_stress(lemma, lemma_pos, form, conj):
    """Character position of the stressed vowel of an imperative, or None where the
    rule of the lemma's pattern holds.  The 1st conjugation stresses the ending
    (пиши, пишете; кажи, кажете), and so does the 2nd wherever the present stresses the
    last vowel of the stem or the ending (ходи, моли; извади, обади се, направи,
    направете); a verb of the 2nd conjugation stressed further back keeps its stress.
    An imperative in -й has no
    vowel in its ending: the vowel before the й takes the stress (пей, пейте; стой,
    стойте; успокой)."""
    if conj not in (1, 2):
        return None
    j = form.rfind("й")
    if j > 0 and form[j + 1:] in ("", "те"):
        return j - 1 if form[j - 1] in VOWELS else None
    lvp = vowel_positions(lemma)
    if conj == 2 and len(lvp) > 2 and lemma_pos not in lvp[-2:]:
        return None
    vp = vowel_positions(form)
    if form.endswith("ете") and len(vp) >= 2:
        return vp[-2]
    if form.endswith("и"):
        return vp[-1]
    return None


def form_stress(lemma, lemma_pos, form, tag, ctx):
    """Character position of the stressed vowel of `form`, given the stressed
    character position of the lemma and the slot's stress tag.

    ctx: dict with "verb_conj" (0 for non-verbs), "end_stressed" (the lemma's
    stress is on its last vowel) and optionally "code" (the form code)."""
    vp = vowel_positions(form)
    if not vp:
        return None
    if form == lemma and tag != "AOR":
        return lemma_pos
    cp = common_prefix(lemma, form)
    conj = ctx.get("verb_conj", 0)
    end = ctx.get("end_stressed", False)
    if tag == "ART":  # радостта, нощта: the article takes the stress
        return vp[-1]
    if tag == "OVE" and syllables(lemma) == 1:  # столове, кръгове, столовете; вятър - ветрове
        i = max(form.rfind("ове"), form.rfind("еве"))
        if i >= 0:
            return i + 2
    if tag in ("AOR", "PASS") and conj == 1 and end:
        return aorist_stem_stress(lemma, form, tag, ctx.get("code"))
    if tag == "PASS" and conj == 2 and end:  # говорен
        before = [p for p in vp if p < cp]
        if before:
            return before[-1]
    if tag == "AOR" and conj == 1 and not end and len(lemma) > 3 and lemma.endswith("на"):
        # стана - станах, станал; тръгна - тръгнах, тръгнал, but the 2nd and 3rd person singular тръгна
        if form == lemma:
            return vp[-1]
        return lemma_pos if lemma_pos < cp else vp[0]
    # видя - видях, видял; пиша - писах, писал, the one 1st-conjugation family that
    # leaves the stem (казах, рязах, плаках, лъгах keep it)
    if tag == "AOR" and not end and (conj == 2 or conj == 1 and lemma.endswith("иша")):
        stem_len = len(lemma) - 1
        after = [p for p in vp if p >= stem_len]
        if (after and form[after[0]] in "ая" and after[0] == stem_len
                and len(vowel_positions(form[:stem_len])) == len(vowel_positions(lemma[:stem_len]))):
            return after[0]
    if lemma_pos < cp and lemma_pos < len(form) and form[lemma_pos] in VOWELS:
        return lemma_pos
    after = [p for p in vp if p >= cp]
    if after:
        return after[0]
    return vp[-1]


class Predictor:
    """Predicts the stressed vowel of a lemma, counted from the end of the word,
    from the longest known final letters within the same inflection class, backing
    off to shorter endings, to the class and to the whole lexicon."""

    MAX_SUFFIX = 7

    def __init__(self):
        self.table = defaultdict(Counter)

    @staticmethod
    def _keys(word, cls):
        w = word.lower()
        for k in range(min(Predictor.MAX_SUFFIX, len(w)), 0, -1):
            yield (cls, w[-k:])
        for k in range(min(Predictor.MAX_SUFFIX, len(w)), 0, -1):
            yield ("*", w[-k:])
        yield (cls, "")
        yield ("*", "")

    def train(self, samples):
        """samples: iterable of (word, class, vowel index from the end)."""
        for word, cls, r in samples:
            for key in self._keys(word, cls):
                self.table[key][r] += 1

    def predict(self, word, cls):
        n = len(vowel_positions(word))
        if n <= 1:
            return 0 if n == 1 else None
        for key in self._keys(word, cls):
            c = self.table.get(key)
            if not c:
                continue
            # the most frequent position the word can carry; ties to the smaller one
            for r, _ in sorted(c.items(), key=lambda kv: (-kv[1], kv[0])):
                if r < n:
                    return n - 1 - r
        return n - 1


def from_end(word, index):
    return len(vowel_positions(word)) - 1 - index


# A verb or adjective made with a prefix or a first compound part keeps the stress of
# its base (говоря - поговоря, вероятен - невероятен, мобилен - автомобилен). A noun
# keeps it after не-, без- and a first compound part (неравенство, автосервиз), but
# after a verbal prefix the stress often moves to the prefix (отговор, превод,
# поздрав), and there the model decides.
COMPOUND_PARTS = """без не само полу супер много едно дву авто теле радио фото микро макро анти
    контра видео кино аеро хидро електро био гео нео псевдо квази мулти мини ултра свръх""".split()
DERIVING_PREFIXES = sorted(COMPOUND_PARTS + """пре по при про раз из от за на до об под пред въз
    вз въ съ у о над""".split(), key=lambda p: (-len(p), p))
NOUN_PREFIXES = sorted(COMPOUND_PARTS, key=lambda p: (-len(p), p))
INHERITING_CLASSES = ("verb1", "verb2", "verb3", "adj")


def inherited_stress(word, cls, known):
    """The vowel index of `word` taken from its base in `known` ({(word, class):
    vowel index}), or None."""
    if cls in INHERITING_CLASSES:
        prefixes = DERIVING_PREFIXES
    elif cls.startswith("noun"):
        prefixes = NOUN_PREFIXES
    else:
        return None
    for prefix in prefixes:
        base = word[len(prefix):]
        if word.startswith(prefix) and len(base) >= 3 and (base, cls) in known:
            return len(vowel_positions(prefix)) + known[(base, cls)]
    return None


def guess_with_rule(word, cls, known, predictor, bases=None):
    """(guessed vowel index, what gave it) of a lemma: its prefixed base's stress
    ("prefix"), a derivational rule of `bases` (stress_bases.Bases) or the model
    ("model")."""
    i = inherited_stress(word, cls, known)
    if i is not None:
        return i, "prefix"
    got = bases.derived(word, cls, known) if bases is not None else None
    return got if got is not None else (predictor.predict(word, cls), "model")


def guess(word, cls, known, predictor, bases=None):
    """The guessed vowel index of a lemma: its base's stress, else the model's."""
    return guess_with_rule(word, cls, known, predictor, bases)[0]


def part_of_speech(cls):
    if cls.startswith("verb"):
        return "verbs"
    if cls == "adj":
        return "adjectives"
    return "nouns" if cls.startswith("noun") else "others"


def cross_validate(samples, folds=10, inherit=True, bases=None):
    """k-fold accuracy of the guess on (word, class, index) samples, counting only
    words with two or more vowels (a one-vowel word cannot be wrong): {part of
    speech: (right, total)}, "all" for the sum, {"rule NAME": (right, fired)} for
    each way of guessing and {"model where rule NAME": (right, fired)} for the model
    on the words a rule took.  A held-out word is neither in the model's table nor
    a base of anything: the bases come from the other folds.  With `inherit` false,
    the model alone."""
    samples = sorted(samples)
    right, total = Counter(), Counter()
    for k in range(folds):
        train = [(w, c, i) for j, (w, c, i) in enumerate(samples) if j % folds != k]
        test = [(w, c, i) for j, (w, c, i) in enumerate(samples) if j % folds == k]
        p = Predictor()
        p.train([(w, c, from_end(w, i)) for w, c, i in train])
        known = {(w, c): i for w, c, i in train} if inherit else {}
        for w, c, i in test:
            if len(vowel_positions(w)) < 2:
                continue
            got, rule = guess_with_rule(w, c, known, p, bases if inherit else None)
            for key in (part_of_speech(c), "all", "rule " + rule):
                total[key] += 1
                right[key] += got == i
            if rule != "model":  # what the model alone says where the rule fired
                total["model where rule " + rule] += 1
                right["model where rule " + rule] += p.predict(w, c) == i
    return {key: (right[key], total[key]) for key in total}


# ---- stress patterns of a lemma ----
#
# A pattern says how the stress moves from the headword to the other forms:
#   class          the rules of the inflection class (form_stress)
#   fixed          the stressed vowel of the headword stays in every form that keeps
#                  it; where it is lost the first vowel after the shared beginning
#   plural-end     as fixed, but the plural takes the stress on its ending
#                  (село - села, селата; крак - крака, but the count form крака)
#   article-end    plural-end, and the definite singular on the article too
#                  (мъж - мъжа, мъжът, мъже)
#   aorist-end     as fixed, but the 2nd and 3rd person singular aorist take the
#                  stress on the ending (стана - стана, тръгна - тръгна)
#   adjective-end  every form but the masculine singular on the ending (добър - добра,
#                  добро, добри, добрият)
#   plural-stem    as fixed, but the plural takes the stress on the last vowel of its
#                  stem (муха - мухи, мухите; планина - планини; ръка - ръце)
PATTERNS = ("class", "fixed", "plural-end", "article-end", "aorist-end", "adjective-end", "plural-stem")

# the patterns each inflection class allows; "closed" and the one-form classes
# list every form they stress
CLASS_PATTERNS = {
    "verb1": ("class", "fixed", "aorist-end"),
    "verb2": ("class", "fixed", "aorist-end"),
    "verb3": ("class", "fixed"),
    "adj": ("class", "fixed", "adjective-end"),
    "noun_m": ("class", "fixed", "plural-end", "article-end"),
    "noun_f_a": ("class", "fixed", "plural-stem"),
    "noun_m_a": ("class", "fixed"),
    "noun_f_cons": ("class", "fixed", "article-end"),
    "noun_n": ("class", "fixed", "plural-end"),
    "noun_m_vowel": ("class", "fixed"),
    "closed": ("class", "fixed", "plural-end", "adjective-end"),
}
ONE_FORM_PATTERNS = ("class", "fixed")


def allowed_patterns(cls):
    return CLASS_PATTERNS.get(cls, ONE_FORM_PATTERNS)


def _fixed(lemma, lemma_pos, form):
    vp = vowel_positions(form)
    cp = common_prefix(lemma, form)
    if lemma_pos < cp and form[lemma_pos] in VOWELS:
        return lemma_pos
    after = [p for p in vp if p >= cp]
    return after[0] if after else vp[-1]


def pattern_stress(pattern, lemma, lemma_pos, form, code):
    """Character position of the stressed vowel of `form` (a form of `lemma`
    stressed at `lemma_pos`) under a pattern other than "class"; None for a form
    without a vowel."""
    vp = vowel_positions(form)
    if not vp:
        return None
    if form == lemma and pattern != "aorist-end":
        return lemma_pos
    code = code or ""
    noun = code.startswith("Сн")
    if pattern in ("plural-end", "article-end") and noun:
        number = code[3:5]
        if number == "мн":
            return vp[-1]
        if number == "мч" and len(vp) >= 2:  # the article -та/-те carries one vowel
            return vp[-2]
        if pattern == "article-end" and number in ("еч", "еп"):
            return vp[-1]
    if pattern == "plural-stem" and noun and code[3:5] in ("мн", "мч"):
        ending_vowels = 1 if code[3:5] == "мн" else 2  # -и, -е; -ите, -ете
        if len(vp) > ending_vowels:
            return vp[-1 - ending_vowels]
    if pattern == "aorist-end" and code in ("Гда2е", "Гда3е"):
        return vp[-1]
    if pattern == "adjective-end" and code[:1] == "П" and code != "Пмн":
        # the stem is the headword without its fleeting vowel (добър - добр-)
        stem = len(lemma) - 1 if len(lemma) > 2 and lemma[-2] in "ъе" else len(lemma)
        after = [p for p in vp if p >= stem]
        if after:
            return after[0]
    return _fixed(lemma, lemma_pos, form)


# ---- hand-checked stress tables ----

class CheckedStress:
    """One row of a checked stress table: the headword's stress (a tuple of
    character positions, empty for an unstressed clitic), its pattern, the forms
    listed one by one ({(form code or None, plain form): positions}) and the slot
    groups ([(SlotGroup, plain spelling, positions)])."""

    __slots__ = ("stress", "pattern", "forms", "groups", "source")

    def __init__(self, stress, pattern, forms, source, groups=()):
        self.stress = stress
        self.pattern = pattern
        self.forms = forms
        self.groups = list(groups)
        self.source = source

    def form(self, text, code):
        """The listed stress of one form, the most specific listing first: the form
        with its code, the form alone, then the first slot group that takes the code."""
        got = self.forms.get((code, text))
        if got is None:
            got = self.forms.get((None, text))
        if got is None and code:
            for group, spelling, marks in self.groups:
                if group.takes(code):
                    return tuple(_fixed(spelling, m, text) for m in marks)
        return got


class SlotGroup:
    """The slots a forms-listed item names before its colon: form codes and code
    prefixes ending in `*`, separated by commas (`Гда*,Гпа*`, `Гпов2е,Гпов2м`)."""

    __slots__ = ("codes", "prefixes")

    def __init__(self, text):
        self.codes, self.prefixes = set(), []
        for part in text.split(","):
            if part.endswith("*"):
                prefix = part[:-1]
                if not prefix or not any(c.startswith(prefix) for c in FORM_CODES):
                    raise ValueError("the slot group %s names no form code" % part)
                self.prefixes.append(prefix)
            elif part in FORM_CODES:
                self.codes.add(part)
            else:
                raise ValueError("the slot group %s names no form code" % (part or text))

    def takes(self, code):
        return code in self.codes or any(code.startswith(p) for p in self.prefixes)


def is_slot_group(text):
    return "*" in text or "," in text


def parse_stressed(word):
    """(plain word, tuple of stressed character positions) of a word written with
    U+0301 after each stressed vowel."""
    w = _decompose(word)
    plain, marks = [], []
    for c in w:
        if c == ACUTE:
            if not plain or plain[-1] not in VOWELS:
                raise ValueError("a stress mark after a letter that is not a vowel: %s" % word)
            marks.append(len(plain) - 1)
        elif unicodedata.combining(c):
            raise ValueError("an unexpected mark in %s" % word)
        else:
            plain.append(c)
    return "".join(plain), tuple(marks)


def load_checked(paths):
    """{(headword, part-of-speech letter, homograph): CheckedStress} from the
    checked stress tables.  Columns: headword, part of speech, homograph ("-" or a
    number), the stressed headword, the pattern, and the forms listed one by one
    (blank-separated stressed forms, each optionally prefixed "CODE:" to name one
    slot, or "GROUP:" to name a slot group, every slot of which takes the stressed
    syllable of that spelling as it carries over: `Гда*,Гпа*:умря́х`).  Raises
    ValueError naming the file and line of a bad row."""
    out = {}
    for path in sorted(paths):
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                line = raw.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                where = "%s:%d" % (os.path.basename(path), n)
                cols = line.split("\t")
                if len(cols) < 5 or len(cols) > 6:
                    raise ValueError("%s: expected 5 or 6 columns, found %d" % (where, len(cols)))
                head, pos, hom, stressed, pattern = cols[:5]
                try:
                    plain, marks = parse_stressed(stressed)
                    if plain != head:
                        raise ValueError("the stressed headword %s is not %s" % (stressed, head))
                    if len(marks) > 1:
                        raise ValueError("%s has two stress marks" % stressed)
                    if pattern not in PATTERNS:
                        raise ValueError("unknown pattern %s" % pattern)
                    if hom != "-" and not hom.isdigit():
                        raise ValueError("homograph %s is neither - nor a number" % hom)
                    forms, groups = {}, []
                    for item in (cols[5].split() if len(cols) == 6 else []):
                        code, _, text = item.rpartition(":")
                        fplain, fmarks = parse_stressed(text)
                        if len(fmarks) > 1:
                            raise ValueError("%s has two stress marks" % text)
                        if is_slot_group(code):
                            groups.append((SlotGroup(code), fplain, fmarks))
                        else:
                            forms[(code or None, fplain)] = fmarks
                except ValueError as e:
                    raise ValueError("%s: %s" % (where, e)) from None
                key = (head, pos, hom)
                if key in out:
                    raise ValueError("%s: %s %s %s is listed twice (also at %s)" %
                                     (where, head, pos, hom, out[key].source))
                out[key] = CheckedStress(marks, pattern, forms, where, groups)
    return out
