"""The stress of the built lexicon (data/lexicon/entries.txt.xz): the patterns on
real words, the unstressed clitics and where each stress comes from."""

import lzma
import os
import sys
import unittest
from collections import defaultdict

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(REPO, "tools", "lexicon"))

import descriptions as D  # noqa: E402
import stress as S  # noqa: E402

ENTRIES = os.environ.get("TOLKARA_ENTRIES", os.path.join(REPO, "data", "lexicon", "entries.txt.xz"))


def marked(text, indexes):
    """The form with U+0301 after each stressed vowel (indexes count vowels)."""
    if indexes == "-":
        return text
    want = {int(i) for i in indexes.split(",")}
    out, n = [], 0
    for c in text:
        out.append(c)
        if c in S.VOWELS:
            if n in want:
                out.append(S.ACUTE)
            n += 1
    return "".join(out)


def load():
    """{(headword, part-of-speech letter): [(info, {(form, code): [stressed forms]})]}"""
    lemmas = defaultdict(list)
    forms = None
    with lzma.open(ENTRIES, "rt", encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if cols[0] == "L":
                info = [c[2:] for c in cols[3:] if c.startswith("I:")]
                forms = defaultdict(list)
                lemmas[(cols[1], cols[2][0])].append((info[0] if info else None, forms))
            elif cols[0] == "F":
                forms[(cols[1], cols[2])].append(marked(cols[1], cols[3]))
    return lemmas


class BuiltStressTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lemmas = load()

    def one(self, head, pos):
        found = self.lemmas.get((head, pos))
        self.assertTrue(found, "no lemma %s %s" % (head, pos))
        self.assertEqual(len(found), 1, "%s %s is a homograph" % (head, pos))
        return found[0]

    def assertForm(self, head, pos, code, want):
        plain, _ = S.parse_stressed(want)
        info, forms = self.one(head, pos)
        self.assertIn((plain, code), forms, "%s has no form %s %s" % (head, plain, code))
        self.assertEqual(forms[(plain, code)], [want], "%s %s" % (head, code))

    # (headword, part of speech, form code, stressed form), one group per pattern
    PATTERNS = {
        "fixed, closed classes": [
            ("като", "Ю", "Нф", "ка́то"), ("този", "М", "Псн", "това́"), ("онзи", "М", "Псн", "онова́"),
            ("толкова", "Н", "Нф", "то́лкова"), ("колкото", "Н", "Нф", "ко́лкото"),
            ("отколкото", "Ю", "Нф", "отко́лкото"), ("докато", "Ю", "Нф", "дока́то"),
            ("нека", "Ц", "Нф", "не́ка"), ("въпреки", "Р", "Нф", "въ́преки"), ("поради", "Р", "Нф", "пора́ди"),
            ("заради", "Р", "Нф", "зара́ди"), ("доста", "Н", "Нф", "до́ста"), ("изобщо", "Н", "Нф", "изо́бщо"),
            ("ура", "В", "Нф", "ура́"), ("седемстотин", "Ч", "Чн", "седемсто́тин"), ("петстотин", "Ч", "Чч", "петсто́тинте")],
        "fixed": [
            ("повече", "Н", "Нф", "по́вече"), ("бъда", "Г", "Гдс2е", "бъ́деш"), ("бъда", "Г", "Гдс1е", "бъ́да"),
            ("затворя", "Г", "Гдс1е", "затво́ря"), ("боря", "Г", "Гдс1е", "бо́ря"),
            ("говоря", "Г", "Гдс1е", "гово́ря"), ("душа", "С", "Снжен", "душа́")],
        "plural-end": [
            ("небе", "С", "Снсмн", "небеса́"), ("чудо", "С", "Снсмн", "чудеса́"), ("село", "С", "Снсмн", "села́"),
            ("село", "С", "Снсен", "село́"), ("село", "С", "Снсмч", "села́та"), ("дело", "С", "Снсмн", "дела́"), ("нещо", "С", "Снсмн", "неща́"),
            ("име", "С", "Снсмч", "имена́та"), ("време", "С", "Снсмн", "времена́"), ("око", "С", "Снсмн", "очи́"),
            ("крак", "С", "Снммн", "крака́"), ("крак", "С", "Снмб", "кра́ка")],
        "article-end": [("мъж", "С", "Снммн", "мъже́"), ("мъж", "С", "Снмеп", "мъжъ́т")],
        "adjective-end": [("добър", "П", "Пжн", "добра́"), ("добър", "П", "Псн", "добро́"),
                          ("добър", "П", "Плн", "добри́"), ("добър", "П", "Пмн", "до́бър"),
                          ("нисък", "П", "Пжн", "ниска́")],
        "plural-stem": [("сестра", "С", "Снжмн", "се́стри"), ("сестра", "С", "Снжеч", "сестра́та"),
                        ("ръка", "С", "Снжмч", "ръ́цете"), ("вода", "С", "Снжмн", "во́ди"),
                        ("планина", "С", "Снжмн", "плани́ни")],
        "the imperative": [("ходя", "Г", "Гпов2е", "ходи́"), ("пиша", "Г", "Гпов2м", "пише́те"),
                           ("направя", "Г", "Гпов2м", "направе́те"), ("кажа", "Г", "Гпов2е", "кажи́"),
                           ("стоя", "Г", "Гпов2м", "сто́йте")],
        "the aorist of stem-stressed verbs": [
            ("лижа", "Г", "Гда1е", "ли́зах"), ("покажа", "Г", "Гда3е", "пока́за"), ("пиша", "Г", "Гда1е", "писа́х"),
            ("мога", "Г", "Гда1е", "можа́х"), ("видя", "Г", "Гда1е", "видя́х")],
        "a stem that loses its vowel in the aorist": [
            ("избера", "Г", "Гда1е", "избра́х"), ("избера", "Г", "Гпсмн", "избра́н"),
            ("привлека", "Г", "Гда1е", "привля́кох"), ("умра", "Г", "Гпамн", "умря́л")],
        "one-syllable plurals in -ове": [("кръг", "С", "Снммн", "кръгове́"), ("гръб", "С", "Снммн", "гърбове́")],
        "single words corrected": [
            ("момче", "С", "Снсмн", "момче́та"), ("чета", "С", "Снжен", "че́та"), ("чета", "Г", "Гдс1е", "чета́"),
            ("кажа", "Г", "Гда3е", "ка́за"), ("паля", "Г", "Гдн1е", "па́лех"), ("между", "Р", "Нф", "ме́жду"),
            ("срещу", "Р", "Нф", "сре́щу")],
        "the comparison particles по- and най- keep their own stress": [
            ("добър", "П", "Псржн", "по́-добра́"), ("добър", "П", "Ппрмп", "на́й-добри́ят"),
            ("добре", "Н", "Нср", "по́-добре́")],
        "aorist-end and the aorist rules": [
            ("стана", "Г", "Гда3е", "стана́"), ("стана", "Г", "Гдс1е", "ста́на"), ("стана", "Г", "Гда1е", "ста́нах"),
            ("мина", "Г", "Гда2е", "мина́"), ("тръгна", "Г", "Гда3е", "тръгна́"), ("викна", "Г", "Гда3е", "викна́"),
            ("видя", "Г", "Гда1е", "видя́х"), ("ям", "Г", "Гда1е", "ядо́х"), ("дам", "Г", "Гда1е", "дадо́х")],
    }

    def test_patterns(self):
        for group, cases in self.PATTERNS.items():
            for head, pos, code, want in cases:
                with self.subTest(group=group, form=want):
                    self.assertForm(head, pos, code, want)

    def test_clitics_are_unstressed(self):
        for head, form, code in [("аз", "ми", "Мдк"), ("той", "го", "Мвк"), ("той", "му", "Мдк"),
                                 ("себе", "се", "Мвк"), ("себе", "си", "Мдк"), ("ти", "ти", "Мдк"),
                                 ("те", "им", "Мдк"), ("те", "ги", "Мвк"), ("ние", "ни", "Мвк"),
                                 ("вие", "ви", "Мдк"), ("съм", "е", "Гдс3е")]:
            with self.subTest(form=form):
                pos = "Г" if head == "съм" else "М"
                self.assertEqual(self.one(head, pos)[1][(form, code)], [form])
        for head, pos in [("ще", "Ц"), ("да", "Ц"), ("не", "Ц"), ("ли", "Ц"), ("на", "Р")]:
            with self.subTest(form=head):
                self.assertEqual(self.one(head, pos)[1][(head, "Нф")], [head])

    def test_every_lemma_says_where_its_stress_comes_from(self):
        kinds = {D.INFO_CHECKED, D.INFO_DICT, D.INFO_GUESS}
        for (head, pos), found in self.lemmas.items():
            for info, forms in found:
                stressed = any(S.ACUTE in f for fs in forms.values() for f in fs)
                if info is None:
                    self.assertFalse(stressed, "%s %s is stressed without a source" % (head, pos))
                else:
                    self.assertIn(info, kinds, head)
                # pronouns, numerals and the function words are never guessed
                if pos in "МЧРЮЦВ":
                    self.assertNotEqual(info, D.INFO_GUESS, "%s %s is guessed" % (head, pos))

    def test_checked_words_say_so(self):
        for head, pos in [("като", "Ю"), ("този", "М"), ("село", "С"), ("стана", "Г"),
                          ("добър", "П"), ("бъда", "Г"), ("повече", "Н")]:
            with self.subTest(word=head):
                self.assertEqual(self.one(head, pos)[0], D.INFO_CHECKED)


if __name__ == "__main__":
    unittest.main()
