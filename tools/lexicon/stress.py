"""Stress: the stressed-words list, the per-form stress rules and the predictor.

A stress is a 0-based vowel index over the dictionary's vowel set
(а ъ е и о у я ю э ы and their capitals)."""

import lzma
import unicodedata
from collections import Counter, defaultdict

VOWELS = set("аъеиоуяюэыАЪЕИОУЯЮЭЫ")
ACUTE = "\u0301"


def vowel_positions(word):
    return [i for i, c in enumerate(word) if c in VOWELS]


def load_stressed(path):
    """{word: set of tuples of stressed character positions} from a file of words
    written with U+0301 after each stressed vowel (xz-compressed or plain)."""
    opener = lzma.open if path.endswith(".xz") else open
    out = defaultdict(set)
    with opener(path, "rt", encoding="utf-8") as f:
        for raw in f:
            w = unicodedata.normalize("NFC", raw.strip())
            # NFC may compose и + U+0301 etc. into a precomposed letter; undo that
            w = unicodedata.normalize("NFD", w)
            w = w.replace("\u0418\u0306", "Й").replace("\u0438\u0306", "й")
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


def form_stress(lemma, lemma_pos, form, tag, ctx):
    """Character position of the stressed vowel of `form`, given the stressed
    character position of the lemma and the slot's stress tag.

    ctx: dict with "verb_conj" (0 for non-verbs) and "end_stressed" (the lemma's
    stress is on its last vowel)."""
    vp = vowel_positions(form)
    if not vp:
        return None
    if form == lemma:
        return lemma_pos
    cp = common_prefix(lemma, form)
    conj = ctx.get("verb_conj", 0)
    end = ctx.get("end_stressed", False)
    if tag == "ART":  # радостта, нощта: the article takes the stress
        return vp[-1]
    syllables = len(vowel_positions(lemma)) - (1 if len(lemma) > 2 and lemma[-2] == "ъ" else 0)
    if tag == "OVE" and syllables == 1:  # столове, столовете; вятър - ветрове
        i = max(form.rfind("ове"), form.rfind("еве"))
        if i >= 0:
            return i + 2
    if tag in ("AOR", "PASS") and conj in (1, 2) and end:
        if tag == "PASS" or conj == 1:  # четох, чел, четен; говорен
            before = [p for p in vp if p < cp]
            if before:
                return before[-1]
    if tag == "AOR" and conj == 1 and not end:  # пиша - писах, писал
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


def cross_validate(samples, folds=10):
    """k-fold accuracy of the predictor on (word, class, index) samples, counting
    only words with two or more vowels (a one-vowel word cannot be wrong)."""
    samples = sorted(samples)
    right = total = 0
    for k in range(folds):
        train = [(w, c, from_end(w, i)) for j, (w, c, i) in enumerate(samples) if j % folds != k]
        test = [(w, c, i) for j, (w, c, i) in enumerate(samples) if j % folds == k]
        p = Predictor()
        p.train(train)
        for w, c, i in test:
            if len(vowel_positions(w)) < 2:
                continue
            total += 1
            right += p.predict(w, c) == i
    return right, total
