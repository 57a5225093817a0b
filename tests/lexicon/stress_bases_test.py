"""The derivational rules of the stress guess (tools/lexicon/stress_bases.py)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "lexicon"))

import stress as S  # noqa: E402
import stress_bases as SB  # noqa: E402


def parsed(marked):
    plain, marks = S.parse_stressed(marked)
    return plain, S.char_to_index(plain, marks[0])


def marked(word, index):
    p = S.vowel_positions(word)[index]
    return word[:p + 1] + S.ACUTE + word[p + 1:]


# lemmas as the lexicon gives them: headword, class, conjugation, aspect and the forms
# (of a verb, those that make a verbal noun)
LEMMAS = [
    ("говор", "noun_m", 0, None, []),  # makes о́тговор a prefixed noun
    ("чета", "verb1", 1, "нсв", [("четох", "Гда1е", "AOR"), ("четях", "Гдн1е", None), ("четеше", "Гдн2е", None)]),
    ("пиша", "verb1", 1, "нсв", [("писах", "Гда1е", "AOR"), ("пишех", "Гдн1е", None), ("пишеше", "Гдн2е", None)]),
    ("работя", "verb2", 2, "нсв", [("работих", "Гда1е", "AOR"), ("работех", "Гдн1е", None),
                                   ("работеше", "Гдн2е", None)]),
    # its aorist spells the stem of питане too; the imperfect of питам wins
    ("питая", "verb1", 1, "нсв", [("питах", "Гда1е", "AOR"), ("питаех", "Гдн1е", None),
                                  ("питаеше", "Гдн2е", None)]),
    ("питам", "verb3", 3, "нсв", [("питах", "Гда1е", "AOR"), ("питах", "Гдн1е", None), ("питаше", "Гдн2е", None)]),
    ("ходя", "verb2", 2, "нсв", [("ходих", "Гда1е", "AOR"), ("ходех", "Гдн1е", None), ("ходеше", "Гдн2е", None)]),
]


class DerivedStressTest(unittest.TestCase):
    KNOWN = ["чета́ verb1", "пи́ша verb1", "ра́ботя verb2", "пи́там verb3", "пита́я verb1", "хо́дя verb2",
             "я́сен adj", "ве́рен adj", "бъ́рз adj", "до́бър adj", "ба́вен adj",
             "учи́тел noun_m", "бъ́лгарин noun_m", "чуждене́ц noun_m", "затво́рник noun_m", "съуча́стник noun_m",
             "кра́ва noun_f_a", "у́лица noun_f_a", "гра́жданин noun_m", "Румъ́ния proper", "ве́рен adj",
             "о́тговор noun_m", "а́том noun_m", "ко́раб noun_m", "я́бълка noun_f_a", "защи́та noun_f_a",
             "вода́ч noun_m", "широ́к adj", "ра́вен adj"]

    # (derivative, class, expected stressed derivative or the bare word where no rule
    # holds, rule)
    CASES = [
        ("четене", "noun_n", "чете́не", "-не from a verb"),  # the imperfect чете́ше
        ("писане", "noun_n", "писа́не", "-не from a verb"),  # the aorist писа́х
        ("работене", "noun_n", "ра́ботене", "-не from a verb"),
        ("питане", "noun_n", "пи́тане", "-не from a verb"),
        ("ходене", "noun_n", "хо́дене", "-не from a verb"),
        ("ясност", "noun_f_cons", "я́сност", "-ост from an adjective"),
        ("верност", "noun_f_cons", "ве́рност", "-ост from an adjective"),
        ("учителка", "noun_f_a", "учи́телка", "-ка from a masculine noun"),
        ("българка", "noun_f_a", "бъ́лгарка", "-ка from a masculine noun"),
        ("затворница", "noun_f_a", "затво́рница", "-ница from a masculine in -ник"),
        ("съучастничка", "noun_f_a", "съуча́стничка", "-ичка from a masculine in -ник"),
        ("кравичка", "noun_f_a", "кра́вичка", "-ичка diminutive"),
        ("уличка", "noun_f_a", "у́личка", "-чка diminutive of -ца"),
        ("затворнически", "adj", "затво́рнически", "-ически from a noun in -ник"),
        ("граждански", "adj", "гра́ждански", "-ски from a noun"),
        ("румънец", "noun_m", "румъ́нец", "-ец from a place name"),
        ("румънски", "adj", "румъ́нски", "-ски from a noun"),
        ("атомен", "adj", "а́томен", "-ен from a noun"),
        ("корабен", "adj", "ко́рабен", "-ен from a noun"),
        ("защитник", "noun_m", "защи́тник", "-ник from a noun or an adjective"),
        ("водачество", "noun_n", "вода́чество", "-чество from a noun"),
        ("бързо", "adverb", "бъ́рзо", "-о adverb from an adjective"),
        ("бавно", "adverb", "ба́вно", "-о adverb from an adjective"),
        ("Ябълков", "proper", "Я́бълков", "-ов, -ова name from a noun"),
        # a suffix that takes the stress itself
        ("бързина", "noun_f_a", "бързина́", "-ина from an adjective"),
        ("ширина", "noun_f_a", "ширина́", "-ина from an adjective"),
        # no rule: the base's stressed vowel is lost (чужденка), the base is stressed
        # on a verbal prefix it gives up (отговорен), the adjective has a fleeting ъ and
        # may move the stress (добро), an adjective in -ен keeps its stress before -ина
        # (равни́на), the class takes no such derivative
        ("чужденка", "noun_f_a", "чужденка", None),
        ("отговорен", "adj", "отговорен", None),
        ("добро", "adverb", "добро", None),
        ("равнина", "noun_f_a", "равнина", None),
        ("ясност", "noun_n", "ясност", None),
        ("четене", "noun_f_a", "четене", None),
    ]

    def setUp(self):
        self.known = {}
        for item in self.KNOWN:
            word, cls = item.split()
            plain, i = parsed(word)
            self.known[(plain, cls)] = i
        self.bases = SB.Bases(LEMMAS)

    def test_derivatives_keep_the_stress_of_their_base(self):
        for word, cls, want, rule in self.CASES:
            with self.subTest(word=word):
                got = self.bases.derived(word, cls, self.known)
                if rule is None:
                    self.assertIsNone(got)
                    continue
                self.assertIsNotNone(got)
                self.assertEqual((marked(word, got[0]), got[1]), (S._decompose(want), rule))

    def test_an_unknown_base_gives_nothing(self):
        for word, cls, _, _ in self.CASES:
            with self.subTest(word=word):
                self.assertIsNone(self.bases.derived(word, cls, {}))

    def test_a_perfective_verb_yields_to_the_imperfective(self):
        # made-up verbs whose imperfects spell one noun, told apart by their stress
        verbs = [("четна", "verb1", 1, "св", [("четеше", "Гдн2е", None)]),
                 ("чета", "verb1", 1, "нсв", [("четеше", "Гдн2е", None)])]
        known = {("четна", "verb1"): 0, ("чета", "verb1"): 1}
        self.assertEqual(SB.Bases(verbs).derived("четене", "noun_n", known), (1, "-не from a verb"))
        del known[("чета", "verb1")]
        self.assertEqual(SB.Bases(verbs).derived("четене", "noun_n", known), (0, "-не from a verb"))


class GuessOrderTest(unittest.TestCase):
    def test_prefix_then_derivation_then_model(self):
        known = {("ясен", "adj"): 0, ("ясност", "noun_f_cons"): 0, ("равенство", "noun_n"): 1}
        model = S.Predictor()  # untrained: the last vowel
        bases = SB.Bases([])
        for word, cls, want in [("неясност", "noun_f_cons", (1, "prefix")),
                                ("нееквивалентност", "noun_f_cons", (5, "model")),
                                ("неравенство", "noun_n", (2, "prefix")),
                                ("ясност", "noun_f_cons", (0, "-ост from an adjective")),
                                ("отговор", "noun_m", (2, "model"))]:  # a verbal prefix on a noun: the model's
            with self.subTest(word=word):
                self.assertEqual(S.guess_with_rule(word, cls, known, model, bases), want)


class CrossValidationTest(unittest.TestCase):
    def test_a_held_out_word_takes_its_base_from_the_other_folds_only(self):
        bases = SB.Bases([])
        # ясен and ясност fall in different folds: each is tested with the other known
        got = S.cross_validate([("ясен", "adj", 0), ("ясност", "noun_f_cons", 0)], folds=2, bases=bases)
        self.assertEqual(got["rule -ост from an adjective"], (1, 1))
        self.assertEqual(got["all"], (2, 2))
        # without its base, ясност is the model's
        got = S.cross_validate([("ясност", "noun_f_cons", 0), ("бодрост", "noun_f_cons", 0)], folds=2,
                               bases=bases)
        self.assertNotIn("rule -ост from an adjective", got)
        # both folds: the model learns the first vowel from the other word
        self.assertEqual(got["rule model"], (2, 2))

    def test_the_model_is_measured_on_the_words_a_rule_takes(self):
        # a made-up word stressed on its ending teaches the model the last vowel for -ост
        samples = [("ясен", "adj", 0), ("ясност", "noun_f_cons", 0), ("бабост", "noun_f_cons", 1)]
        got = S.cross_validate(samples, folds=3, bases=SB.Bases([]))
        self.assertEqual(got["rule -ост from an adjective"], (1, 1))
        # the model, trained on the made-up word and я́сен, puts ясност on its last vowel
        self.assertEqual(got["model where rule -ост from an adjective"], (0, 1))


if __name__ == "__main__":
    unittest.main()
