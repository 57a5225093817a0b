#!/usr/bin/python3
"""Tests of the checked morphology tables: the reader's errors, the paradigms the
principal parts give for the irregular classes, and the rules after the assembly."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checked_morphology as M  # noqa: E402
import checked_paradigms as CP  # noqa: E402
import checked_tables as T  # noqa: E402
import corrections  # noqa: E402
import paradigms as P  # noqa: E402

HEADER = "# headword\tpos\thomograph\tword code\taspect\tparadigm\n"


def paradigm(head, wcode, aspect, text):
    parts, flags = CP.parse_parts(text)
    forms, _ = CP.build(head, wcode, aspect, parts, flags)
    out = {}
    for t, c, _ in forms:
        out.setdefault(c, []).append(t)
    return out


class ReaderErrors(unittest.TestCase):
    def load(self, rows, name="morphology-test.tsv"):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                f.write(HEADER + "".join(r + "\n" for r in rows))
            return M.load(d)

    def test_bad_rows_name_their_line(self):
        cases = [
            (["жена\tX\t-\tСнж\t-\tмн=жени"], "part-of-speech"),
            (["жена\tС\t-\tП\t-\tмн=жени"], "does not fit"),
            (["чета\tГ\t-\tГ1\t-\t2=четеш а=четох"], "aspect"),
            (["жена\tС\t-\tСнж\t-\tмн=жени", "баба\tС\t-\tСнж\t-\tмн=баби"], "out of order"),
            (["жена\tС\t-\tСнж\t-"], "columns"),
            (["жена\tС\t-\tСнж\t-\tпл=жени"], "unknown keys"),
            (["стол\tС\t-\tСнм\t-\t-"], "plural"),
            (["чета\tГ\t-\tГ1\tнсв\tа=четох"], "2nd person"),
            (["жена\tС\t-\tСнж\t-\tмн=жени", "жена\tС\t-\tСнж\t-\tмн=жени"], "also at"),
            (["же\u0301на\tС\t-\tСнж\t-\tмн=жени"], "plain"),
        ]
        for rows, message in cases:
            with self.assertRaises(T.TableError, msg=rows) as e:
                self.load(rows)
            self.assertIn(message, str(e.exception))
            self.assertIn("morphology-test.tsv:", str(e.exception))

    def test_a_lemma_in_two_tables_names_both(self):
        with tempfile.TemporaryDirectory() as d:
            for name in ("morphology-a.tsv", "morphology-b.tsv"):
                with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                    f.write(HEADER + "жена\tС\t-\tСнж\t-\tмн=жени\n")
            with self.assertRaisesRegex(T.TableError, r"morphology-b\.tsv:2: .*also at morphology-a\.tsv:2"):
                M.load(d)

    def test_the_committed_tables_load(self):
        here = os.path.dirname(os.path.abspath(__file__))
        lemmas, removed = M.load(os.path.join(here, "..", "..", "data", "lexicon", "checked"))
        self.assertGreater(len(lemmas), 300)
        self.assertIn(("нам", "Г"), removed)


class Paradigms(unittest.TestCase):
    def test_irregular_verbs(self):
        v = paradigm("вляза", "Г1", "св", "2=влезеш а=влязох н=влезех па=влязъл пал=влезли пов=влез")
        self.assertEqual(v["Гда3е"], ["влезе"])  # я of the aorist stem turns into е
        self.assertEqual(v["Гпалн"], ["влезли"])
        self.assertEqual(v["Гпамп"], ["влезлият"])
        self.assertEqual(v["Гпов2м"], ["влезте"])
        self.assertNotIn("Гдееп", v)  # a perfective verb has no gerund
        self.assertNotIn("Гпдмн", v)
        r = paradigm("река", "Г1", "св", "2=речеш а=рекох н=речах па=рекъл")
        self.assertEqual((r["Гда2е"], r["Гдн2е"], r["Гпажн"]), (["рече"], ["речеше"], ["рекла"]))
        c = paradigm("чета", "Г1", "нсв", "2=четеш а=четох н=четях")
        self.assertEqual(c["Гпамн"], ["чел"])
        self.assertEqual(c["Гпнлн"], ["четели"])
        self.assertEqual((c["Гпдмн"], c["Гдееп"]), (["четящ"], ["четейки"]))
        self.assertEqual(c["Гдс3м"], ["четат"])
        h = paradigm("лежа", "Г2", "нсв", "2=лежиш а=лежах н=лежах")
        self.assertEqual((h["Гпалн"], h["Гпнлн"], h["Гдн2е"]), (["лежали"], ["лежели"], ["лежеше"]))
        # the 2nd and 3rd person singular aorist of a verb in -на is its headword, in a checked
        # row and in the assembly of hunspell's forms alike
        self.assertEqual(paradigm("стана", "Г1", "св", "2=станеш а=станах")["Гда2е"], ["стана"])
        forms = "стана станеш стане станем станете станат станах станахме станахте станаха станал".split()
        _, _, tagged = P.match("стана", forms)
        self.assertIn(("стана", "Гда2е"), [(t, c) for t, c, _ in tagged])
        w = paradigm("чакам", "Г3", "нсв", "2=чакаш")
        self.assertEqual((w["Гда3е"], w["Гдн2е"], w["Гпов2м"]), (["чака"], ["чакаше"], ["чакайте"]))

    def test_nouns_and_comparison(self):
        n = paradigm("сняг", "Снм", None, "ч=снега мн=снегове")
        self.assertEqual((n["Снмеп"], n["Снммч"], n["Снмб"]), (["снегът"], ["снеговете"], ["снега"]))
        p = paradigm("брат", "Снм", None, "мн=братя з=брате лице")
        self.assertNotIn("Снмб", p)  # persons have no count form
        self.assertEqual(p["Снммч"], ["братята"])
        f = paradigm("песен", "Снж", None, "мн=песни")
        self.assertEqual((f["Снжеч"], f["Снжмч"]), (["песента"], ["песните"]))
        a = paradigm("голям", "П", None, "ж=голяма мн=големи ср")
        self.assertEqual((a["Пмп"], a["Псн"], a["Ппржч"]), (["големият"], ["голямо"], ["най-голямата"]))
        s = paradigm("син", "П", None, "ж=синя")
        self.assertEqual((s["Псн"], s["Пмк"]), (["синьо"], ["синия"]))
        self.assertEqual(paradigm("добре", "Н", None, "ср")["Нср"], ["по-добре"])

    def test_the_short_article_of_agent_nouns(self):
        # (headword, paradigm column, short article, full article)
        for head, cols, short, full in (
                ("зрител", "мн=зрители лице", "зрителя", "зрителят"),
                ("двигател", "мн=двигатели", "двигателя", "двигателят"),
                ("секретар", "мн=секретари лице", "секретаря", "секретарят"),
                ("хотел", "мн=хотели", "хотела", "хотелът"),
                ("пазар", "мн=пазари", "пазара", "пазарът"),
                ("овчар", "мн=овчари ч=овчаря лице", "овчаря", "овчарят")):
            n = paradigm(head, "Снм", None, cols)
            self.assertEqual((n["Снмеч"], n["Снмеп"]), ([short], [full]), head)


class Lem:
    def __init__(self, head, wcode, forms, checked=False, aspect=None):
        self.head, self.wcode, self.forms, self.morph_checked = head, wcode, forms, checked
        self.aspect, self.aspect_how, self.forms_src, self.cap = aspect, None, None, False


class Rules(unittest.TestCase):
    def test_prefixed_verbs_conjugate_as_their_checked_base(self):
        base = Lem("режа", "Г1", [("режа", "Гдс1е", None), ("рязах", "Гда1е", "AOR")], True, "нсв")
        look = Lem("гледам", "Г3", [("гледам", "Гдс1е", None)], True, "нсв")
        prefixed = Lem("изрежа", "Г1", [("изрежа", "Гдс1е", None), ("изрежах", None, None)])
        other = Lem("разгледам", "Г3", [("разгледам", "Гдс1е", None)])
        unrelated = Lem("изрежа", "Г2", [("изрежа", "Гдс1е", None)])  # another conjugation
        chained = Lem("поизрежа", "Г1", [("поизрежа", "Гдс1е", None)])  # two prefixes
        self.assertEqual(corrections.inherit_from_base([base, look, prefixed, other, unrelated, chained]), 3)
        self.assertIn(("поизрязах", "Гда1е", "AOR"), chained.forms)
        self.assertEqual([t for t, _, _ in prefixed.forms], ["изрежа", "изрязах"])
        self.assertEqual(other.aspect, "св")  # a prefix makes гледам perfective
        self.assertEqual(len(unrelated.forms), 1)

    def test_what_a_prefixed_verb_takes_from_its_base(self):
        def verb(head, wcode, forms, checked=False, aspect=None):
            return Lem(head, wcode, [(t, c, None) for t, c in forms], checked, aspect)
        sila = verb("силя", "Г2", [("силя", "Гдс1е"), ("силих", "Гда1е")], True, "нсв")  # no passive
        usila = verb("усиля", "Г2", [("усиля", "Гдс1е"), ("усилен", "Гпсмн"), ("усилена", "Гпсжн")])
        vzemam = verb("вземам", "Г3", [("вземам", "Гдс1е"), ("вземан", "Гпсмн")], True, "нсв")
        vzema = verb("взема", "Г1", [("взема", "Гдс1е")], True, "св")
        prevzemam = verb("превземам", "Г3", [("превземам", "Гдс1е")])
        valja = verb("валя", "Г2", [("валя", "Гдс1е"), ("валях", "Гда1е")], True, "нсв")
        svalja = verb("сваля", "Г2", [("сваля", "Гдс1е"), ("свалих", "Гда1е")])
        lemmas = [sila, usila, vzemam, vzema, prevzemam, valja, svalja]
        self.assertEqual(corrections.inherit_from_base(lemmas), 2)
        self.assertEqual(sorted(usila.forms), [("усилен", "Гпсмн", None), ("усилена", "Гпсжн", None),
                                               ("усилих", "Гда1е", None), ("усиля", "Гдс1е", None)])
        self.assertEqual(usila.forms_src, "base")
        self.assertEqual((prevzemam.forms_src, prevzemam.aspect), ("base", None))  # stays imperfective
        self.assertIn(("превземан", "Гпсмн", None), prevzemam.forms)
        # a look-alike of another root keeps its own forms
        self.assertEqual(([t for t, _, _ in svalja.forms], svalja.forms_src), (["сваля", "свалих"], None))

    def test_prefixed_verbs_made_from_undetermined_forms(self):
        def undetermined(*words):
            return [Lem(w, "Х", [(w, "Нф", None)]) for w in words]
        forms = [("режа", "Гдс1е"), ("режеш", "Гдс2е"), ("рязах", "Гда1е"), ("рязал", "Гпамн"),
                 ("ряза", "Гда2е")]
        base = Lem("режа", "Г1", [(t, c, None) for t, c in forms], True, "нсв")
        cases = [
            # four forms behind two prefixes make the verb
            (["поизрязах", "поизрежеш", "поизрязал", "поизряза"], ["поизрежа"]),
            (["зарязах", "зарежеш", "зарязал", "заряза"], ["зарежа"]),
            (["поизрязах", "поизрежеш", "поизрязал"], []),  # three are too few
            (["сварязах", "сварежеш", "сварязал", "сваряза"], []),  # сва is no prefix
        ]
        for words, heads in cases:
            made = corrections.verbs_from_undetermined([base] + undetermined(*words))
            self.assertEqual([m.head for m in made], heads, words)
            for m in made:
                self.assertEqual((m.forms_src, m.wcode, m.morph_checked), ("rule", "Г1", False))
                self.assertIn((m.head[:-4] + "рязах", "Гда1е", None), m.forms)
        # a headword that is a lemma already is left to the lemma
        existing = Lem("зарежа", "Г1", [("зарежа", "Гдс1е", None)])
        made = corrections.verbs_from_undetermined(
            [base, existing] + undetermined("зарязах", "зарежеш", "зарязал", "заряза"))
        self.assertEqual(made, [])

    def test_proper_name_gender(self):
        for name, g in (("Петровски", "м"), ("Петровска", "ж"), ("Габрово", "с"), ("Марко", "м"),
                        ("Мария", "ж"), ("Иванов", "м")):
            self.assertEqual(corrections.proper_gender_by_rule(name), g, name)


if __name__ == "__main__":
    unittest.main()
