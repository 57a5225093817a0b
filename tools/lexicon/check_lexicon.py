#!/usr/bin/python3
"""Fast checks of the lexicon pipeline and figures of a built lexicon.

  check_lexicon.py                 self-check of the inflection-class matcher (a second)
  check_lexicon.py --lexicon DIR   also reads DIR/tables.txt and DIR/entries.txt.xz and
                                   prints the figures (counts, coverage, format limits)
"""

import argparse
import glob
import lzma
import os
import re
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hunspell_dic  # noqa: E402
import paradigms as P  # noqa: E402
import stress as S  # noqa: E402

# (lemma, forms, expected class, {form: expected code})
CASES = [
    ("стол", "стол стола столът столове столовете", "noun_m",
     {"стола": "Снмеч", "столът": "Снмеп", "столове": "Снммн", "столовете": "Снммч"}),
    ("ученик", "ученик ученика ученикът ученици учениците ученико", "noun_m",
     {"ученици": "Снммн", "ученико": "Снмз"}),
    ("вятър", "вятър вятъра вятърът ветрове ветровете", "noun_m", {"ветрове": "Снммн"}),
    ("учител", "учител учителя учителят учители учителите учителю", "noun_m",
     {"учителят": "Снмеп", "учителю": "Снмз"}),
    ("жена", "жена жената жени жените жено", "noun_f_a", {"жената": "Снжеч", "жено": "Снжз"}),
    ("съдия", "съдия съдията съдии съдиите", "noun_m_a", {"съдии": "Снммн"}),
    ("радост", "радост радостта радости радостите", "noun_f_cons", {"радостта": "Снжеч"}),
    ("село", "село селото села селата", "noun_n", {"села": "Снсмн", "селата": "Снсмч"}),
    ("море", "море морето морета моретата", "noun_n", {"морета": "Снсмн"}),
    ("добър", "добър добрия добрият добра добрата добро доброто добри добрите", "adj",
     {"добрия": "Пмк", "добра": "Пжн", "добри": "Плн"}),
    ("бял", "бял белия белият бяла бялата бяло бялото бели белите", "adj",
     {"бели": "Плн", "бялото": "Псч"}),
    ("български", "български българския българският българска българската българско българското"
     " българските", "adj", {"българска": "Пжн", "българските": "Плч"}),
    ("чета", "чета четеш чете четем четете четат четох четохме четохте четоха четях четеше четяхме"
     " четяхте четяха чети четете чел чела чело чели четял четяла четели четен четена четени четящ"
     " четейки", "verb1",
     {"четох": "Гда1е", "четеш": "Гдс2е", "четях": "Гдн1е", "чети": "Гпов2е", "чел": "Гпамн",
      "четял": "Гпнмн", "четен": "Гпсмн", "четейки": "Гдееп"}),
    ("говоря", "говоря говориш говори говорим говорите говорят говорих говорихме говорихте говориха"
     " говорех говореше говорехме говорехте говореха говорете говорил говорила говорел говорен"
     " говорещ говорейки", "verb2", {"говорих": "Гда1е", "говореше": "Гдн2е", "говорен": "Гпсмн"}),
    ("чакам", "чакам чакаш чака чакаме чакате чакат чаках чакахме чакахте чакаха чакаше чакай"
     " чакайте чакал чакала чакан чакана чакащ чакайки", "verb3",
     {"чакаш": "Гдс2е", "чакаше": "Гдн2е", "чакай": "Гпов2е", "чакайки": "Гдееп"}),
]

# (lemma, stressed index of the lemma, form, slot tag, verb conjugation, expected index)
STRESS_CASES = [
    ("стол", 0, "столове", "OVE", 0, 2),
    ("вятър", 0, "ветровете", "OVE", 0, 2),
    ("радост", 0, "радостта", "ART", 0, 2),
    ("жена", 1, "жени", None, 0, 1),
    ("добър", 1, "добра", None, 0, 1),
    ("чета", 1, "четох", "AOR", 1, 0),
    ("чета", 1, "четях", None, 1, 1),
    ("пиша", 0, "писах", "AOR", 1, 1),
    ("пиша", 0, "писан", "PASS", 1, 0),
    ("вляза", 0, "влязох", "AOR", 1, 0),
    ("дойда", 0, "дойдох", "AOR", 1, 0),
    ("говоря", 2, "говорен", "PASS", 2, 1),
]


def self_check():
    failures = 0
    for lemma, forms, cls, codes in CASES:
        name, wcode, tagged = P.match(lemma, forms.split())
        got = {}
        for t, c, _ in tagged:
            got.setdefault(t, []).append(c)
        if name != cls:
            print("FAIL %s: class %s, expected %s" % (lemma, name, cls))
            failures += 1
        for f, c in codes.items():
            if c not in got.get(f, []):
                print("FAIL %s: %s has %s, expected %s" % (lemma, f, got.get(f), c))
                failures += 1
        untagged = set(forms.split()) - set(got)
        if untagged:
            print("FAIL %s: forms without description: %s" % (lemma, " ".join(sorted(untagged))))
            failures += 1
    for lemma, idx, form, tag, conj, want in STRESS_CASES:
        pos = S.vowel_positions(lemma)[idx]
        ctx = {"verb_conj": conj, "end_stressed": idx == len(S.vowel_positions(lemma)) - 1}
        got = S.char_to_index(form, S.form_stress(lemma, pos, form, tag, ctx))
        if got != want:
            print("FAIL stress %s -> %s: vowel %d, expected %d" % (lemma, form, got, want))
            failures += 1
    print("self-check: %d matcher cases, %d stress cases, %d failures" %
          (len(CASES), len(STRESS_CASES), failures))
    return failures


def figures(lexdir, shared, hunspell):
    tables = open(os.path.join(lexdir, "tables.txt"), encoding="utf-8").read().split("\n")
    section, counts = None, Counter()
    for line in tables:
        if line.startswith("["):
            section = line.strip("[]")
        elif line and not line.startswith("#"):
            counts[section] += 1
    lemmas = forms = described = 0
    per_word = Counter()
    stress_src = Counter()
    accent_sets = set()
    info = set()
    lex_forms = set()
    described_forms = set()
    max_form = max_ending = 0
    cur = []

    def close(cur):
        nonlocal max_ending
        if not cur:
            return
        stem = os.path.commonprefix([f.lower() for f in cur])
        max_ending = max(max_ending, max(len(f) - len(stem) for f in cur))

    codes = {"word": set(), "form": set()}
    section = None
    for line in tables:
        if line.startswith("["):
            section = line.strip("[]")
        elif line and not line.startswith("#") and section in codes:
            codes[section].add(line.split("\t")[0])
    errors = []
    head = None
    mains = 0

    def close_lemma():
        if head is not None and mains != 1:
            errors.append("%s: %d main forms" % (head, mains))

    with lzma.open(os.path.join(lexdir, "entries.txt.xz"), "rt", encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if p[0] == "L":
                close_lemma()
                head, mains = p[1], 0
                if p[2] != "-" and p[2] not in codes["word"]:
                    errors.append("%s: unknown word code %s" % (head, p[2]))
            elif p[0] == "F":
                if p[5] == "M":
                    mains += 1
                    if p[1] != head:
                        errors.append("%s: main form %s" % (head, p[1]))
                if p[2] != "-" and p[2] not in codes["form"]:
                    errors.append("%s: unknown form code %s" % (p[1], p[2]))
                if p[3] != "-":
                    nv = len(S.vowel_positions(p[1]))
                    if any(int(x) >= nv for x in p[3].split(",")):
                        errors.append("%s: stress %s beyond its %d vowels" % (p[1], p[3], nv))
        close_lemma()
    for e in errors[:20]:
        print("ERROR", e)
    print("structure: %d errors (one main form per lemma equal to the headword, known codes, "
          "stress within the form's vowels)" % len(errors))
    with lzma.open(os.path.join(lexdir, "entries.txt.xz"), "rt", encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if p[0] == "L":
                close(cur)
                cur = []
                lemmas += 1
                per_word[p[2]] += 1
                src = [x for x in p[3:] if x.startswith("I:")]
                stress_src[src[0] if src else "none"] += 1
                info.update(x for x in p[3:] if x != "cap")
            elif p[0] == "F":
                forms += 1
                cur.append(p[1])
                lex_forms.add(p[1].lower())
                max_form = max(max_form, len(p[1]))
                if p[2] != "-":
                    described += 1
                    described_forms.add(p[1])
                if p[3] != "-":
                    accent_sets.add(p[3])
    close(cur)
    rules = hunspell_dic.read_aff(hunspell + ".aff")
    hun_pairs = hun_described = 0
    hun_forms = set()
    for stem, flags in hunspell_dic.read_dic(hunspell + ".dic"):
        for fm in hunspell_dic.expand(stem, flags, rules):
            hun_pairs += 1
            hun_forms.add(fm.lower())
            hun_described += fm in described_forms
    print("lemmas                         %d" % lemmas)
    print("form lines                     %d" % forms)
    print("form lines with a description  %d (%.2f%%)" % (described, 100.0 * described / forms))
    print("hunspell forms (stem, form)    %d, with a description in the lexicon %d (%.2f%%)" %
          (hun_pairs, hun_described, 100.0 * hun_described / hun_pairs))
    print("distinct spellings             %d (hunspell %d)" % (len(lex_forms), len(hun_forms)))
    for k, v in sorted(stress_src.items()):
        print("lemma stress %-20s %d" % (k, v))
    print("lemmas per word description:")
    for k, v in sorted(per_word.items(), key=lambda kv: -kv[1]):
        print("  %-6s %d" % (k, v))
    print("format limits: word descriptions %d/255, form descriptions %d/1023, rarity %d/3,"
          " accent sets %d/127, longest ending %d/127, longest form %d/128, word-info strings %d" %
          (counts["word"], counts["form"], counts["rarity"], len(accent_sets), max_ending, max_form,
           len(info)))
    # the per-class stress rules, measured on the inflected forms that the stressed-word
    # list also holds (lemma stressed from the list; spellings of one reading only)
    slist = os.path.join(shared, "data", "raw", "freedict-bul-stressed-words.txt.xz")
    if os.path.isfile(slist):
        low = {}
        for w, m in S.load_stressed(slist).items():
            low.setdefault(w.lower(), set()).update(m)
        heads, spell, rows = set(), {}, []
        dict_lemma = False
        with lzma.open(os.path.join(lexdir, "entries.txt.xz"), "rt", encoding="utf-8") as f:
            for line in f:
                p = line.rstrip("\n").split("\t")
                if p[0] == "L":
                    heads.add(p[1].lower())
                    dict_lemma = any(x.startswith("I:") and "речник" in x for x in p[3:])
                elif p[0] == "F" and p[3] != "-":
                    spell.setdefault(p[1].lower(), set()).add(p[3])
                    if dict_lemma and p[5] != "M":
                        rows.append((p[1], p[3]))
        right = total = 0
        for text, idx in rows:
            w = text.lower()
            m = low.get(w)
            if w in heads or len(spell[w]) > 1 or not m or len(m) != 1:
                continue
            m = next(iter(m))
            if len(m) != 1 or len(S.vowel_positions(text)) < 2:
                continue
            total += 1
            right += S.char_to_index(text, m[0]) == int(idx)
        print("form stress rules: %d of %d inflected forms in the stressed-word list agree (%.1f%%)" %
              (right, total, 100.0 * right / max(total, 1)))
    texts = sorted(glob.glob(os.path.join(shared, "data", "texts", "*.txt")))
    tok = re.compile(r"[А-Яа-яЁёЍѝ]+(?:-[А-Яа-я]+)*")
    total = found = hun = 0
    for t in texts:
        for w in tok.findall(open(t, encoding="utf-8", errors="replace").read()):
            total += 1
            lw = w.lower()
            found += lw in lex_forms
            hun += lw in hun_forms
    if total:
        print("text coverage: %d word tokens in %d files; lexicon %d (%.2f%%), hunspell-bg %d (%.2f%%)" %
              (total, len(texts), found, 100.0 * found / total, hun, 100.0 * hun / total))
    return len(errors)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser(description="Check the lexicon pipeline and print lexicon figures.")
    ap.add_argument("--lexicon", help="folder with tables.txt and entries.txt.xz (e.g. data/lexicon)")
    ap.add_argument("--shared", default=os.path.join(repo, "..", "shared"),
                    help="shared data folder for the text coverage (default: ../shared)")
    ap.add_argument("--hunspell", default="/usr/share/hunspell/bg_BG")
    args = ap.parse_args()
    failures = self_check()
    if args.lexicon:
        failures += figures(args.lexicon, args.shared, args.hunspell)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
