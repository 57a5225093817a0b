"""The stress patterns and the checked-table reader of tools/lexicon/stress.py."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "lexicon"))

import stress as S  # noqa: E402


def stressed(word, pos):
    return word if pos is None else word[:pos + 1] + S.ACUTE + word[pos + 1:]


def lemma_pos(marked):
    plain, marks = S.parse_stressed(marked)
    return plain, marks[0]


class PatternTest(unittest.TestCase):
    # (pattern, stressed headword, form code, expected stressed form)
    CASES = [
        ("plural-end", "се́ло", "Снсмн", "села́"),
        ("plural-end", "се́ло", "Снсмч", "села́та"),
        ("plural-end", "се́ло", "Снсеч", "се́лото"),
        ("plural-end", "и́ме", "Снсмн", "имена́"),
        ("plural-end", "и́ме", "Снсмч", "имена́та"),
        ("plural-end", "кра́к", "Снммн", "крака́"),
        ("plural-end", "кра́к", "Снмб", "кра́ка"),
        ("plural-end", "кра́к", "Снмеп", "кра́кът"),
        ("article-end", "мъ́ж", "Снмеч", "мъжа́"),
        ("article-end", "мъ́ж", "Снмеп", "мъжъ́т"),
        ("article-end", "мъ́ж", "Снммч", "мъже́те"),
        ("article-end", "мъ́ж", "Снмб", "мъ́жа"),
        ("aorist-end", "ста́на", "Гда3е", "стана́"),
        ("aorist-end", "ста́на", "Гдс1е", "ста́на"),
        ("aorist-end", "ста́на", "Гда1е", "ста́нах"),
        ("aorist-end", "тръ́гна", "Гпамн", "тръ́гнал"),
        ("adjective-end", "добъ́р", "Пжн", "добра́"),
        ("adjective-end", "добъ́р", "Плч", "добри́те"),
        ("adjective-end", "добъ́р", "Пмп", "добри́ят"),
        ("adjective-end", "добъ́р", "Пмн", "добъ́р"),
        ("adjective-end", "ни́сък", "Пжн", "ниска́"),
        ("adjective-end", "са́м", "Псн", "само́"),
        ("fixed", "затво́ря", "Гда1е", "затво́рих"),
        ("fixed", "жена́", "Снжмн", "жени́"),
        ("fixed", "бъ́да", "Гдс2е", "бъ́деш"),
    ]

    def test_forms_follow_the_pattern(self):
        for pattern, head, code, want in self.CASES:
            lemma, pos = lemma_pos(head)
            form, _ = S.parse_stressed(want)
            with self.subTest(pattern=pattern, form=want):
                got = S.pattern_stress(pattern, lemma, pos, form, code)
                self.assertEqual(stressed(form, got), want)

    def test_every_class_allows_the_class_rules_and_fixed(self):
        for cls in list(S.CLASS_PATTERNS) + ["single", "function"]:
            self.assertIn("class", S.allowed_patterns(cls))
            self.assertIn("fixed", S.allowed_patterns(cls))
        self.assertNotIn("aorist-end", S.allowed_patterns("noun_n"))
        self.assertNotIn("plural-end", S.allowed_patterns("verb1"))


class ClassRuleTest(unittest.TestCase):
    # (stressed headword, conjugation, form, tag, expected): the aorist rules of the verb classes
    CASES = [
        ("ви́кна", 1, "викнах", "AOR", "ви́кнах"),
        ("ви́кна", 1, "викна", "AOR", "викна́"),
        ("ви́кна", 1, "викнал", "AOR", "ви́кнал"),
        ("пи́ша", 1, "писах", "AOR", "писа́х"),
        ("ка́жа", 1, "каза", "AOR", "каза́"),
        ("ви́дя", 2, "видях", "AOR", "видя́х"),
        ("ви́дя", 2, "видя", "AOR", "видя́"),
        ("ви́дя", 2, "видя", None, "ви́дя"),
        ("чета́", 1, "четох", "AOR", "че́тох"),
        ("гово́ря", 2, "говорих", "AOR", "гово́рих"),
    ]

    def test_aorist(self):
        for head, conj, form, tag, want in self.CASES:
            lemma, pos = lemma_pos(head)
            end = pos == S.vowel_positions(lemma)[-1]
            with self.subTest(form=want):
                got = S.form_stress(lemma, pos, form, tag, {"verb_conj": conj, "end_stressed": end})
                self.assertEqual(stressed(form, got), want)


class GuessTest(unittest.TestCase):
    KNOWN = {("говоря", "verb2"): 1, ("вероятен", "adj"): 2, ("говор", "noun_m"): 0}

    def test_verbs_and_adjectives_keep_the_stress_of_their_base(self):
        model = S.Predictor()  # untrained: falls back to the last vowel
        for word, cls, want in [("поговоря", "verb2", 2), ("невероятен", "adj", 3),
                                ("заговор", "noun_m", 2),  # a noun is the model's
                                ("говоря", "verb2", 2)]:  # not derived: the model's
            with self.subTest(word=word):
                self.assertEqual(S.guess(word, cls, self.KNOWN, model), want)

    def test_cross_validation_by_part_of_speech(self):
        samples = [("ка́ра", "verb3"), ("ма́ма", "noun_f_a"), ("та́та", "noun_f_a"), ("ба́ба", "noun_f_a")]
        samples = [(w.replace(S.ACUTE, ""), c, 0) for w, c in samples]
        got = S.cross_validate(samples, folds=2)
        self.assertEqual(got["all"][1], 4)
        self.assertEqual(got["nouns"][1], 3)
        self.assertEqual(got["verbs"][1], 1)


class CheckedTableTest(unittest.TestCase):
    HEADER = "# headword\tpart of speech\thomograph\tstressed headword\tpattern\tforms\n"

    def load(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "stress-test.tsv")
            with open(path, "w", encoding="utf-8") as f:
                f.write(self.HEADER + text)
            return S.load_checked([path])

    def test_reads_stress_pattern_and_listed_forms(self):
        rows = self.load("ям\tГ\t-\tя́м\tfixed\tядо́х Гда3е:яде́\nсе\tМ\t-\tсе\tfixed\n")
        ям = rows[("ям", "Г", "-")]
        self.assertEqual((ям.stress, ям.pattern), ((0,), "fixed"))
        self.assertEqual(ям.form("ядох", "Гда1е"), (2,))
        self.assertEqual(ям.form("яде", "Гда3е"), (2,))
        self.assertIsNone(ям.form("яде", "Гдс3е"))  # the present is not listed
        self.assertEqual(rows[("се", "М", "-")].stress, ())  # an unstressed clitic

    def test_bad_rows_name_file_and_line(self):
        for text, why in [("като\tЮ\t-\tка́то\tmobile\n", "unknown pattern"),
                          ("като\tЮ\t-\tќато\tfixed\n", "not a vowel"),
                          ("като\tЮ\t-\tка́то́\tfixed\n", "two stress marks"),
                          ("като\tЮ\t-\tкакто\tfixed\n", "is not като"),
                          ("като\tЮ\t-\tка́то\n", "5 or 6 columns"),
                          ("като\tЮ\tx\tка́то\tfixed\n", "neither - nor a number"),
                          ("като\tЮ\t-\tка́то\tfixed\nкато\tЮ\t-\tка́то\tfixed\n", "listed twice")]:
            with self.subTest(why=why):
                with self.assertRaisesRegex(ValueError, r"stress-test\.tsv:\d+: .*" + why):
                    self.load(text)

    def test_a_lemma_in_two_tables_names_both(self):
        with tempfile.TemporaryDirectory() as d:
            paths = [os.path.join(d, n) for n in ("stress-a.tsv", "stress-b.tsv")]
            for p in paths:
                with open(p, "w", encoding="utf-8") as f:
                    f.write(self.HEADER + "като\tЮ\t-\tка́то\tfixed\n")
            with self.assertRaisesRegex(ValueError, r"stress-b\.tsv:2: .*twice \(also at stress-a\.tsv:2\)"):
                S.load_checked(paths)


if __name__ == "__main__":
    unittest.main()
