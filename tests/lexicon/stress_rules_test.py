"""The stress patterns and the checked-table reader of tools/lexicon/stress.py."""

import os
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "lexicon"))

import stress as S  # noqa: E402
import stress_assign as A  # noqa: E402
import build_lexicon as B  # noqa: E402


def stressed(word, pos):
    return word if pos is None else word[:pos + 1] + S.ACUTE + word[pos + 1:]


def lemma_pos(marked):
    plain, marks = S.parse_stressed(marked)
    return plain, marks[0]


class PatternTest(unittest.TestCase):
    # (pattern, stressed headword, form code, expected stressed form)
    CASES = [
        ("plural-end", "село́", "Снсмн", "села́"),
        ("plural-end", "село́", "Снсмч", "села́та"),
        ("plural-end", "село́", "Снсеч", "село́то"), ("plural-end", "де́ло", "Снсеч", "де́лото"),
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
        ("adjective-end", "до́бър", "Пжн", "добра́"),
        ("adjective-end", "до́бър", "Плч", "добри́те"),
        ("adjective-end", "до́бър", "Пмп", "добри́ят"),
        ("adjective-end", "до́бър", "Пмн", "до́бър"),
        ("adjective-end", "ни́сък", "Пжн", "ниска́"),
        ("adjective-end", "са́м", "Псн", "само́"),
        ("plural-stem", "муха́", "Снжмн", "му́хи"),
        ("plural-stem", "муха́", "Снжмч", "му́хите"),
        ("plural-stem", "муха́", "Снжеч", "муха́та"),
        ("plural-stem", "вода́", "Снжмн", "во́ди"),
        ("plural-stem", "планина́", "Снжмн", "плани́ни"),
        ("plural-stem", "планина́", "Снжмч", "плани́ните"),
        ("plural-stem", "ръка́", "Снжмн", "ръ́це"),
        ("plural-stem", "ръка́", "Снжмч", "ръ́цете"),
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
        self.assertIn("plural-stem", S.allowed_patterns("noun_f_a"))
        self.assertNotIn("plural-stem", S.allowed_patterns("noun_m"))


class ClassRuleTest(unittest.TestCase):
    # (stressed headword, conjugation, form, tag, form code or None, expected)
    AORIST = [
        ("ви́кна", 1, "викнах", "AOR", None, "ви́кнах"),
        ("ви́кна", 1, "викна", "AOR", None, "викна́"),
        ("ви́кна", 1, "викнал", "AOR", None, "ви́кнал"),
        ("пи́ша", 1, "писах", "AOR", None, "писа́х"),
        ("пи́ша", 1, "писа", "AOR", None, "писа́"),
        ("напи́ша", 1, "написал", "AOR", None, "написа́л"),
        ("мири́ша", 1, "мирисах", "AOR", None, "мириса́х"),
        ("ка́жа", 1, "казах", "AOR", None, "ка́зах"),
        ("ка́жа", 1, "каза", "AOR", None, "ка́за"),
        ("ре́жа", 1, "рязах", "AOR", None, "ря́зах"),
        ("пла́ча", 1, "плакал", "AOR", None, "пла́кал"),
        ("живе́я", 1, "живях", "AOR", None, "живя́х"),
        ("ви́дя", 2, "видях", "AOR", None, "видя́х"),
        ("ви́дя", 2, "видя", "AOR", None, "видя́"),
        ("ви́дя", 2, "видя", None, None, "ви́дя"),
        ("гово́ря", 2, "говорих", "AOR", None, "гово́рих"),
        ("говоря́", 2, "говорен", "PASS", "Гпсмн", "гово́рен"),
        # a 1st-conjugation verb stressed on the ending: the last vowel of the aorist stem
        ("чета́", 1, "четох", "AOR", "Гда1е", "че́тох"),
        ("чета́", 1, "чете", "AOR", "Гда3е", "че́те"),
        ("чета́", 1, "чел", "AOR", "Гпамн", "че́л"),
        ("чета́", 1, "четен", "PASS", "Гпсмн", "че́тен"),
        ("донеса́", 1, "донесъл", "AOR", "Гпамн", "доне́съл"),
        ("кълна́", 1, "клех", "AOR", "Гда1е", "кле́х"),
        ("откълна́", 1, "отклех", "AOR", "Гда1е", "откле́х"),
        ("кова́", 1, "ковах", "AOR", "Гда1е", "кова́х"),
        # the stem loses or changes its vowel: the stress stays off the prefix
        ("избера́", 1, "избрах", "AOR", "Гда1е", "избра́х"),
        ("избера́", 1, "избра", "AOR", "Гда3е", "избра́"),
        ("избера́", 1, "избралият", "AOR", "Гпамп", "избра́лият"),
        ("избера́", 1, "избран", "PASS", "Гпсмн", "избра́н"),
        ("избера́", 1, "избраната", "PASS", "Гпсжч", "избра́ната"),
        ("умра́", 1, "умрях", "AOR", "Гда1е", "умря́х"),
        ("умра́", 1, "умрели", "AOR", "Гпалн", "умре́ли"),
        ("привлека́", 1, "привлякох", "AOR", "Гда1е", "привля́кох"),
        ("привлека́", 1, "привлече", "AOR", "Гда2е", "привле́че"),
        ("привлека́", 1, "привлякъл", "AOR", "Гпамн", "привля́къл"),
        ("привлека́", 1, "привлекли", "AOR", "Гпалн", "привле́кли"),
        ("привлека́", 1, "привлечен", "PASS", "Гпсмн", "привле́чен"),
        # the same without a form code (a slot of a test or of an older caller)
        ("избера́", 1, "избрахме", "AOR", None, "избра́хме"),
        ("умра́", 1, "умрял", "AOR", None, "умря́л"),
    ]

    def test_aorist_and_past_participles(self):
        for head, conj, form, tag, code, want in self.AORIST:
            lemma, pos = lemma_pos(head)
            end = pos == S.vowel_positions(lemma)[-1]
            with self.subTest(form=want):
                got = S.form_stress(lemma, pos, form, tag, {"verb_conj": conj, "end_stressed": end, "code": code})
                self.assertEqual(stressed(form, got), want)

    def test_plural_in_ove_of_one_syllable(self):
        for head, form, want in [("сто́л", "столове", "столове́"), ("кръ́г", "кръговете", "кръгове́те"),
                                 ("връ́х", "върхове", "върхове́"), ("вя́тър", "ветрове", "ветрове́")]:
            lemma, pos = lemma_pos(head)
            with self.subTest(form=want):
                got = S.form_stress(lemma, pos, form, "OVE", {"verb_conj": 0, "end_stressed": False})
                self.assertEqual(stressed(form, got), want)


def verb(head, conj, row=None):
    """A lemma as stress_assign.stress_of reads it, with an optional checked row."""
    plain, marks = S.parse_stressed(head)
    return types.SimpleNamespace(head=plain, stress=marks, conj=conj, checked=row)


class ImperativeTest(unittest.TestCase):
    # (stressed headword, conjugation, pattern, form code, expected): the slot's code alone
    # makes it an imperative, whatever the pattern of the lemma
    CASES = [
        ("пи́ша", 1, "class", "Гпов2е", "пиши́"), ("пи́ша", 1, "class", "Гпов2м", "пише́те"),
        ("напи́ша", 1, "class", "Гпов2е", "напиши́"), ("ка́жа", 1, "fixed", "Гпов2м", "каже́те"),
        ("ста́на", 1, "aorist-end", "Гпов2е", "стани́"), ("чета́", 1, "class", "Гпов2м", "чете́те"),
        ("хо́дя", 2, "fixed", "Гпов2е", "ходи́"), ("мо́ля", 2, "class", "Гпов2м", "моле́те"),
        ("говоря́", 2, "class", "Гпов2е", "говори́"),
        ("напра́вя", 2, "class", "Гпов2е", "направи́"), ("напра́вя", 2, "fixed", "Гпов2м", "направе́те"),
        ("затво́ря", 2, "class", "Гпов2м", "затворе́те"), ("изоста́вя", 2, "class", "Гпов2е", "изостави́"),
        ("пе́я", 1, "fixed", "Гпов2м", "пе́йте"), ("ча́кам", 3, "class", "Гпов2е", "ча́кай"),
        ("стоя́", 2, "class", "Гпов2е", "сто́й"), ("стоя́", 2, "class", "Гпов2м", "сто́йте"),
        ("успокоя́", 2, "class", "Гпов2м", "успоко́йте"), ("жела́я", 1, "class", "Гпов2м", "жела́йте"),
        ("ми́на", 1, "class", "Гдс3е", "ми́не"),  # not an imperative: the 3rd person present
    ]

    def test_imperative_from_the_form_code(self):
        for head, conj, pattern, code, want in self.CASES:
            row = None if pattern == "class" else S.CheckedStress(S.parse_stressed(head)[1], pattern, {}, "t")
            form, _ = S.parse_stressed(want)
            with self.subTest(form=want, pattern=pattern):
                got = A.stress_of(verb(head, conj, row), form, code, None)
                self.assertEqual(stressed(form, S.vowel_positions(form)[got[0]]), want)

    def test_a_listed_imperative_wins(self):
        row = S.CheckedStress((1,), "fixed", {("Гпов2е", "ела"): (2,)}, "t")
        self.assertEqual(A.stress_of(verb("до́йда", 1, row), "ела", "Гпов2е", None), [1])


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

    def test_slot_groups_carry_the_stressed_syllable(self):
        rows = self.load("умра\tГ\t-\tумра́\tclass\tГда*,Гпа*:умря́х Гда3е:умря́ умре́ли\n"
                         "пиша\tГ\t-\tпи́ша\tclass\tГпов2е,Гпов2м:пиши́\n")
        умра, пиша = rows[("умра", "Г", "-")], rows[("пиша", "Г", "-")]
        for row, text, code, want in [
                (умра, "умряхме", "Гда1м", "умря́хме"), (умра, "умрял", "Гпамн", "умря́л"),
                (умра, "умрялата", "Гпажч", "умря́лата"),
                (умра, "умря", "Гда3е", "умря́"),  # the slot listed with its code
                (умра, "умрели", "Гпалн", "умре́ли"),  # the form listed alone before the group
                (умра, "умре", "Гдс3е", "умре"),  # outside the group: not listed
                (пиша, "пишете", "Гпов2м", "пише́те"), (пиша, "пишеше", "Гдн3е", "пишеше")]:
            with self.subTest(form=want):
                got = row.form(text, code)
                self.assertEqual(stressed(text, got[0] if got else None), want)

    def test_bad_rows_name_file_and_line(self):
        for text, why in [("като\tЮ\t-\tка́то\tmobile\n", "unknown pattern"),
                          ("като\tЮ\t-\tќато\tfixed\n", "not a vowel"),
                          ("като\tЮ\t-\tка́то́\tfixed\n", "two stress marks"),
                          ("като\tЮ\t-\tкакто\tfixed\n", "is not като"),
                          ("като\tЮ\t-\tка́то\n", "5 or 6 columns"),
                          ("като\tЮ\tx\tка́то\tfixed\n", "neither - nor a number"),
                          ("като\tЮ\t-\tка́то\tfixed\nкато\tЮ\t-\tка́то\tfixed\n", "listed twice"),
                          ("умра\tГ\t-\tумра́\tclass\tГда*,Гхх*:умря́х\n", "Гхх\\* names no form code"),
                          ("умра\tГ\t-\tумра́\tclass\tГда1е,Гда9е:умря́х\n", "Гда9е names no form code"),
                          ("умра\tГ\t-\tумра́\tclass\t*:умря́х\n", "\\* names no form code")]:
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



class CheckedLemmaClassTest(unittest.TestCase):
    def test_checked_names_stay_in_the_class_the_guess_learns_names_from(self):
        for head, wcode in (("Хари", "С_м"), ("Мери", "С_ж"), ("Чикаго", "С_с")):
            self.assertEqual(B.inflection_class(wcode, head), "proper", head)
        self.assertEqual(B.inflection_class("Снж", "жена"), "noun_f_a")

if __name__ == "__main__":
    unittest.main()
