#!/usr/bin/python3
"""Tests of review_checked.py: each rule finds its fault in a small table and passes the
right row beside it; the exit status and the output a reviewer reads."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import review_checked as R  # noqa: E402

MORPHOLOGY = "# headword\tpos\thomograph\tword code\taspect\tparadigm\n"
STRESS = "# headword\tpos\thomograph\tstressed\tpattern\tforms\n"


def folder(d, morphology, stress=()):
    with open(os.path.join(d, "morphology-band-1.tsv"), "w", encoding="utf-8") as f:
        f.write(MORPHOLOGY + "".join(r + "\n" for r in morphology))
    with open(os.path.join(d, "stress-band-1.tsv"), "w", encoding="utf-8") as f:
        f.write(STRESS + "".join(r + "\n" for r in stress))
    return d


class Rules(unittest.TestCase):
    def found(self, morphology, stress=()):
        with tempfile.TemporaryDirectory() as d:
            return R.review(folder(d, morphology, stress))

    def test_each_rule_finds_its_fault_and_passes_the_right_row(self):
        cases = [
            # (rows, stress rows, the reason expected of the fault, or None for a right row)
            (["чета\tГ\t-\tГ1\tнсв\t2=четеш а=четох н=четях"], ["чета\tГ\t-\tчета́\tclass"], None),
            (["чета\tГ\t-\tГ1\tнсв\t2=четеш а=четох н=четех"], ["чета\tГ\t-\tчета́\tclass"],
             "the imperfect четех does not fit the stress on the ending"),
            (["оставя\tГ\t-\tГ2\tсв\t2=оставиш а=оставих н=оставях"], ["оставя\tГ\t-\tоста́вя\tclass"],
             "the imperfect оставях does not fit the stress on the stem"),
            (["режа\tГ\t-\tГ1\tнсв\t2=режеш а=рязах н=режех"],
             ["режа\tГ\t-\tре́жа\tclass\tГпов2е:режи́ Гпов2м:режа́те"], None),
            # the class rule stresses the ending; only a listed form can put it on the stem
            (["режа\tГ\t-\tГ1\tнсв\t2=режеш а=рязах н=режех"], ["режа\tГ\t-\tре́жа\tclass"], None),
            (["режа\tГ\t-\tГ1\tнсв\t2=режеш а=рязах н=режех"],
             ["режа\tГ\t-\tре́жа\tclass\tГпов2е:ре́жи"],
             "the imperative режи is stressed on the stem (ре́жи)"),
            (["кажа\tГ\t-\tГ1\tсв\t2=кажеш а=кажах н=кажех"], [],
             "the aorist кажах of a кажа-type verb keeps ж"),
            (["кажа\tГ\t-\tГ1\tсв\t2=кажеш а=казах н=кажех"], [], None),
            (["лекар\tС\t-\tСнм\t-\tмн=лекари з=лекарю"], [], "the flag лице is missing"),
            (["бозаджия\tС\t-\tСнм\t-\tмн=бозаджии"], [], "a noun in -джия names a person"),
            (["лекар\tС\t-\tСнм\t-\tмн=лекари з=лекарю лице"], [], None),
            (["кажа\tГ\t-\tГ1\tсв\t2=кажеш а=казах н=кажех Гпдмн=кажещ"], [],
             "a perfective verb with forms only imperfectives have: Гпдмн"),
        ]
        for rows, stress, reason in cases:
            found = self.found(rows, stress)
            if reason is None:
                self.assertEqual(found, [], rows)
            else:
                self.assertEqual(len(found), 1, (rows, found))
                self.assertEqual(found[0][0], "morphology-band-1.tsv:2")
                self.assertIn(reason, found[0][1])

    def test_a_verb_of_one_vowel_says_nothing_of_its_imperfect(self):
        self.assertEqual(self.found(["спя\tГ\t-\tГ2\tнсв\t2=спиш а=спах н=спях"],
                                    ["спя\tГ\t-\tспя́\tclass"]), [])


class Command(unittest.TestCase):
    def run_main(self, d):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = R.main(["--checked", d])
        return status, out.getvalue(), err.getvalue()

    def test_exit_status_and_output(self):
        with tempfile.TemporaryDirectory() as d:
            folder(d, ["кажа\tГ\t-\tГ1\tсв\t2=кажеш а=казах н=кажех",
                       "лекар\tС\t-\tСнм\t-\tмн=лекари з=лекарю"])
            status, out, err = self.run_main(d)
            self.assertEqual(status, 1)
            self.assertEqual(out, "morphology-band-1.tsv:3: a noun with a vocative names a person: "
                                  "the flag лице is missing\n")
            self.assertIn("1 row(s)", err)
        with tempfile.TemporaryDirectory() as d:
            folder(d, ["кажа\tГ\t-\tГ1\tсв\t2=кажеш а=казах н=кажех"])
            self.assertEqual(self.run_main(d)[:2], (0, ""))
        with tempfile.TemporaryDirectory() as d:
            folder(d, ["кажа\tГ\t-\tГ1\tсв\tа=казах"])  # no 2nd person: a malformed row
            status, out, err = self.run_main(d)
            self.assertEqual((status, out), (2, ""))
            self.assertIn("morphology-band-1.tsv:2", err)
            self.assertEqual(self.run_main(os.path.join(d, "none"))[0], 2)


if __name__ == "__main__":
    unittest.main()
