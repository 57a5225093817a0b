#!/usr/bin/python3
"""Builds the Bulgarian lexicon (tables.txt, entries.txt.xz) from open data.

Inputs: hunspell-bg's bg_BG.dic/.aff (lemmas and forms) and the stressed-words
list of the shared data folder.  Output: the text format read by dictbuild
(docs/lexicon-format.md), deterministic for the same inputs.
"""

import argparse
import glob
import io
import json
import lzma
import os
import sys
import time
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checked_morphology  # noqa: E402
import closed_class  # noqa: E402
import corrections  # noqa: E402
import descriptions as D  # noqa: E402
import hunspell_dic  # noqa: E402
import paradigms as P  # noqa: E402
import stress as S  # noqa: E402
from stress_assign import assign_stress, stress_of  # noqa: E402

FORM_ORDER = {c: i for i, (c, _, _) in enumerate(D.FORM)}


class Lemma:
    __slots__ = ("head", "wcode", "cls", "forms", "cap", "stress", "stress_src", "conj", "checked",
                 "morph_checked", "aspect", "aspect_how", "forms_src")

    def __init__(self, head, wcode, cls, forms, cap=False, conj=0):
        self.head = head
        self.wcode = wcode
        self.cls = cls
        self.forms = forms  # [(text, code or None, stress tag)]
        self.cap = cap
        self.stress = None  # tuple of character positions in the headword
        self.stress_src = None  # "checked", "dict" or "guess"
        self.conj = conj
        self.checked = None  # the row of a checked stress table
        self.morph_checked = False  # from a hand-checked morphology table
        self.aspect = None  # св, нсв or дв for verbs
        self.aspect_how = None  # a key of descriptions.ASPECT_HOW
        # a key of descriptions.FORMS_NOTE: "checked", "base", "rule"; None for the
        # assembly ("spelling" once the closed classes are told apart)
        self.forms_src = None

    @property
    def pos(self):
        return (self.wcode or "Х")[0]


def inflection_class(wcode, head):
    """The paradigms.py class whose stress rules fit a checked lemma."""
    if wcode in ("Г1", "Г2", "Г3"):
        return "verb" + wcode[1]
    if wcode in ("П", "Чр"):
        return "adj"
    if wcode.startswith("С_"):
        return "proper"  # checked names keep teaching the stress guess for unchecked ones
    if wcode.startswith("С"):
        g, last = wcode[2], head[-1]
        if g == "с":
            return "noun_n"
        if last in "ая":
            return "noun_%s_a" % ("f" if g == "ж" else "m")
        if g == "ж":
            return "noun_f_cons"
        return "noun_m_vowel" if last in "оеиу" else "noun_m"
    if wcode[0] in "РЮЦВ":
        return "function"
    if wcode[0] == "Н":
        return "adverb"
    return "closed" if wcode[0] in "МЧГ" else "single"


def checked_lemma(c):
    lem = Lemma(c.head, c.wcode, inflection_class(c.wcode, c.head), list(c.forms),
                c.head[0].isupper(), c.conj)
    lem.morph_checked = True
    lem.forms_src = "checked"
    if c.aspect:
        lem.aspect, lem.aspect_how = c.aspect, "checked"
    return lem


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def proper_gender(w):
    if w[-1] in "ая":
        return "ж"
    if w[-1] in "оеиую":
        return "с"
    return "м"


def build(dic_path, aff_path, stressed_path, checked_paths=(), checked_dir=None):
    t0 = time.time()
    rules = hunspell_dic.read_aff(aff_path)
    dic = hunspell_dic.read_dic(dic_path)
    stats = Counter()
    lemmas = []
    closed_heads = {h for h, _, _ in closed_class.LEMMAS}
    closed_forms = {f for _, _, fs in closed_class.LEMMAS for f, _ in fs}
    func_words = {w: c for c, ws in closed_class.FUNCTION_WORDS.items() for w in ws.split()}

    closed_nouns = {h for h, w, _ in closed_class.LEMMAS if w.startswith("Сн")}
    closed_extra = defaultdict(list)
    all_forms = set()
    loose = []  # stems without affix rules
    for stem, flags in dic:
        forms = hunspell_dic.expand(stem, flags, rules)
        stats["hunspell stem"] += 1
        stats["hunspell form (stem, form) pair"] += len(forms)
        all_forms.update(forms)
        if not flags and (stem in closed_heads or stem in closed_forms or stem in func_words):
            stats["stem taken by the closed classes"] += 1
            continue
        if not flags:
            loose.append(stem)
            continue
        cap = stem[0].isupper()
        name, wcode, tagged = P.match(stem, forms)
        if stem in closed_nouns:
            # an irregular noun of the closed tables keeps the forms the rules add
            closed_extra[stem] += [(t, c, g) for t, c, g in tagged if c and c.startswith("Сн")]
            continue
        if name is None:
            lemmas.append(Lemma(stem, None, None, [(f, None, None) for f in forms], cap))
            continue
        got = {t for t, _, _ in tagged}
        rest = [f for f in forms if f not in got]
        conj = int(wcode[1]) if wcode.startswith("Г") else 0
        if cap and wcode.startswith("Сн"):
            wcode = "С_" + wcode[2]
            tagged = [(t, "С_" + ("м" if c[3] in "мб" else "е"), g) for t, c, g in tagged]
        lem = Lemma(stem, wcode, name, tagged, cap, conj)
        lemmas.append(lem)
        # a stem whose rules make two words (жена the noun and the verb, беля):
        # the second class must explain three forms, one of them left by the first
        name2, wcode2, tagged2 = P.match(stem, forms, exclude=name, exclude_pos=wcode[0])
        got2 = {t for t, _, _ in tagged2}
        if name2 and len(got2) >= 3 and got2 - got:
            if cap and wcode2.startswith("Сн"):
                wcode2 = "С_" + wcode2[2]
                tagged2 = [(t, "С_" + ("м" if c[3] in "мб" else "е"), g) for t, c, g in tagged2]
            conj2 = int(wcode2[1]) if wcode2.startswith("Г") else 0
            lemmas.append(Lemma(stem, wcode2, name2, tagged2, cap, conj2))
            stats["homonym lemma split off a stem"] += 1
            rest = [f for f in rest if f not in got2]
        lem.forms += [(f, None, None) for f in rest]
    log("expanded and matched %d stems in %.1fs" % (len(dic), time.time() - t0))

    # stems without rules: first the paradigms of verbs whose forms are listed one by one
    loose_set = set(loose)
    claimed = set()
    has_loose = loose_set.__contains__
    # loose words by their first two letters, я read as е (вляза - влезеш, сека - сякох)
    norm = lambda x: x.replace("я", "е")  # noqa: E731
    by3 = defaultdict(list)
    for w in loose:
        by3[norm(w[:2])].append(w)
    for w in sorted(loose):
        if w[0].isupper() or w[-1] not in "аям" or len(w) < 3:
            continue
        pre = norm(w[:max(2, len(w) - 3)])
        pool = sorted(x for x in by3[norm(w[:2])] if norm(x).startswith(pre))
        r = P.verb(w, has_loose, pool)
        if not r:
            continue
        slots, conj = r
        tagged = P.realize(slots, has_loose)
        if len({t for t, _, _ in tagged}) < 10:
            continue
        lemmas.append(Lemma(w, "Г%d" % conj, "verb%d" % conj, tagged, False, conj))
        claimed.update(t for t, _, _ in tagged)
        stats["verb lemma gathered from loose forms"] += 1
    # verbs whose forms are listed but whose headword is missing (вземеш, вземем - взема):
    # the first person singular is made from the second by the grammar
    for w in sorted(loose):
        if w[0].isupper() or not w.endswith("еш") or w in claimed:
            continue
        best = None
        for head in (w[:-2] + "а", w[:-2] + "я"):
            if head in loose_set or head in all_forms:
                continue
            pre = norm(head[:max(2, len(head) - 3)])
            pool = sorted(x for x in by3[norm(head[:2])] if norm(x).startswith(pre) and x not in claimed)
            with_head = lambda x, head=head: x == head or (x in loose_set and x not in claimed)  # noqa: E731
            r = P.verb(head, with_head, pool)
            if not r:
                continue
            tagged = P.realize(r[0], with_head)
            n = len({t for t, _, _ in tagged})
            if n >= 12 and (best is None or n > best[0]):
                best = (n, head, r[1], tagged)
        if best:
            n, head, conj, tagged = best
            lemmas.append(Lemma(head, "Г%d" % conj, "verb%d" % conj, tagged, False, conj))
            claimed.update(t for t, _, _ in tagged)
            stats["verb lemma whose headword the grammar supplied"] += 1
    # nouns and adjectives whose forms are listed one by one; shapes of verb forms and
    # of the inflected forms of other words are not taken for headwords
    verb_shapes = ("х", "л", "ла", "ло", "ли", "ше", "ха", "хме", "хте", "еш", "иш")
    free = lambda s: s in loose_set and s not in claimed  # noqa: E731
    for w in sorted(loose):
        if w[0].isupper() or w in claimed or w.endswith(verb_shapes):
            continue
        if w[-1] in "ая" and (free(w[:-1] + "о") or free(w[:-1] + "ия") or free(w[:-1] + "ове")
                              or free(w[:-1] + "ът")):
            continue  # the feminine of an adjective or a masculine form (лятна, брега)
        for name, wcode, gen, need in (("adj", "П", P.adjective, 5), ("noun_m", "Снм", P.noun_masc, 4),
                                       ("noun_f_a", "Снж", P.noun_a("ж"), 4),
                                       ("noun_f_cons", "Снж", P.noun_fem_cons, 4),
                                       ("noun_n", "Снс", P.noun_neut, 4)):
            slots = gen(w, free, None)
            if not slots:
                continue
            tagged = P.realize(slots, free)
            if len({t for t, _, _ in tagged}) >= need:
                lemmas.append(Lemma(w, wcode, name, tagged))
                claimed.update(t for t, _, _ in tagged)
                stats["noun or adjective lemma gathered from loose forms"] += 1
                break
    # then forms that a lemma's class allows but its rules did not produce
    remaining = loose_set - claimed
    for lem in lemmas:
        if not lem.cls or lem.cls.startswith("verb") and lem.head in claimed:
            continue
        own = {t for t, _, _ in lem.forms}
        has2 = lambda s, own=own: s in own or s in remaining  # noqa: E731
        gen = dict((n, g) for n, _, g in P.CLASSES)[lem.cls]
        # the aorist stems come from the lemma's own forms only
        slots = gen(lem.head, has2, sorted(own) if lem.cls.startswith("verb") else None)
        if not slots:
            continue
        extra = [(t, c, g) for t, c, g in P.realize(slots, has2) if t not in own]
        if extra:
            if lem.wcode.startswith("С_"):
                extra = [(t, "С_" + ("м" if c[3] in "мб" else "е"), g) for t, c, g in extra]
            lem.forms += extra
            claimed.update(t for t, _, _ in extra)
            stats["loose form added to a lemma's paradigm"] += len(extra)
    # the closed classes
    for head, wcode, forms in closed_class.LEMMAS:
        own = [(f, c, None) for f, c in forms]
        texts = {f for f, _ in forms}
        own += [(t, c, g) for t, c, g in closed_extra.get(head, []) if t not in texts]
        lemmas.append(Lemma(head, wcode, "closed", own))
        stats["closed-class lemma"] += 1
    adj_neuter = set()
    for lem in lemmas:
        if lem.wcode == "П":
            adj_neuter.update(t for t, c, _ in lem.forms if c == "Псн")
    # every remaining word is a lemma of its own
    for w in sorted(set(loose) | set(func_words)):
        if w in claimed and w not in func_words:
            continue
        if w in func_words:
            lemmas.append(Lemma(w, func_words[w], "function", [(w, "Нф", None)]))
            stats["function word"] += 1
        elif w[0].isupper():
            if w.isupper() and len(w) > 1:
                lemmas.append(Lemma(w, "Х", "abbrev", [(w, "Нф", None)], True))
                stats["abbreviation"] += 1
            else:
                g = proper_gender(w)
                lemmas.append(Lemma(w, "С_" + g, "proper", [(w, "С_е", None)], True))
                stats["proper name without rules"] += 1
        elif w in adj_neuter or w.endswith("шком") or w.endswith("ски"):
            lemmas.append(Lemma(w, "Н", "adverb", [(w, "Нф", None)]))
            stats["adverb"] += 1
        else:
            lemmas.append(Lemma(w, "Х", "single", [(w, "Нф", None)]))
            stats["single word of unknown part of speech"] += 1
    log("%d lemmas after the loose stems (%.1fs)" % (len(lemmas), time.time() - t0))
    checked, removed = checked_morphology.load(checked_dir) if checked_dir else ([], {})
    lemmas = corrections.apply(lemmas, checked, removed, checked_lemma, stats)
    log("%d lemmas after the checked tables (%d checked)" % (len(lemmas), len(checked)))

    stress_report = assign_stress(lemmas, stats, stressed_path, checked_paths)
    return lemmas, stats, all_forms, stress_report


def write_tables(path):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Description tables of the Bulgarian dictionary (generated by tools/lexicon)\n")
        f.write("[word]\n")
        for c, s, l in D.WORD:
            f.write("%s\t%s\t%s\n" % (c, s, l))
        f.write("[form]\n")
        for c, s, l in D.FORM:
            f.write("%s\t%s\t%s\n" % (c, s, l))
        f.write("[rarity]\n")
        for c, s, l in D.RARITY:
            f.write("%s\t%s\t%s\n" % (c, s, l))
        f.write("[groups]\n")
        for tag, members in D.GROUPS:
            f.write("\t".join([tag] + members) + "\n")
        f.write("[vowels]\n%s\n" % D.VOWELS)


def forms_source(lem):
    """The key of the lemma's forms note; None for the closed classes that no checked
    row describes (written out from the grammar, not taken from the spelling dictionary)."""
    if lem.forms_src:
        return lem.forms_src
    return None if lem.cls == "closed" else "spelling"


def entries_text(lemmas, stats):
    out = io.StringIO()
    out.write("# Bulgarian lexicon generated by tools/lexicon/build-lexicon.sh; see data/README.md\n")

    def key(lem):
        return (lem.head.lower(), lem.head, lem.wcode or "", lem.cls or "")

    per_class = Counter()
    for lem in sorted(lemmas, key=key):
        # forms in the order of the form table, main form first among equals
        seen = set()
        forms = []
        for text, code, tag in lem.forms:
            if (text, code) in seen:
                continue
            seen.add((text, code))
            forms.append((text, code, tag))
        main = None
        for i, (text, code, tag) in enumerate(forms):
            if text == lem.head:
                main = i
                break
        if main is None:
            forms.insert(0, (lem.head, None, None))
            main = 0
        order = sorted(range(len(forms)),
                       key=lambda i: (i != main, FORM_ORDER.get(forms[i][1], 10 ** 6), i))
        fields = ["L", lem.head, lem.wcode or "-"]
        if lem.cap:
            fields.append("cap")
        if lem.aspect:
            fields.append("G:%s, %s" % (D.ASPECT_TEXT[lem.aspect], D.ASPECT_HOW[lem.aspect_how]))
        if lem.stress_src == "checked":
            fields.append("I:" + D.INFO_CHECKED)
        elif lem.stress_src == "dict":
            fields.append("I:" + D.INFO_DICT)
        elif lem.stress_src == "guess":
            fields.append("I:" + D.INFO_GUESS)
        forms_src = forms_source(lem)
        if forms_src:
            fields.append("M:" + D.FORMS_NOTE[forms_src])
        stats["lemma forms " + (forms_src or "none")] += 1
        out.write("\t".join(fields) + "\n")
        per_class[lem.cls or "none"] += 1
        stats["lemma"] += 1
        stats["lemma stress " + (lem.stress_src or "none")] += 1
        if lem.wcode:
            stats["lemma with a word description"] += 1
        for i in order:
            text, code, tag = forms[i]
            st = stress_of(lem, text, code, tag)
            out.write("F\t%s\t%s\t%s\t-\t%s\n" % (
                text, code or "-", ",".join(str(x) for x in st) if st else "-", "M" if i == main else "-"))
            stats["form line"] += 1
            if code:
                stats["form line with a form description"] += 1
            if st:
                stats["form line with stress"] += 1
                stats["form line stressed, source " + lem.stress_src] += 1
    return out.getvalue(), per_class


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser(description="Build the Bulgarian lexicon from hunspell-bg and open data.")
    ap.add_argument("--shared", default=os.path.join(repo, "..", "shared"),
                    help="folder that holds data/raw (default: ../shared from the repository root)")
    ap.add_argument("--hunspell", default="/usr/share/hunspell/bg_BG",
                    help="hunspell dictionary without extension (default: %(default)s)")
    ap.add_argument("--out", default=os.path.join(repo, "data", "lexicon"),
                    help="output folder (default: data/lexicon)")
    ap.add_argument("--checked", default=os.path.join(repo, "data", "lexicon", "checked"),
                    help="folder of the checked tables (default: data/lexicon/checked)")
    ap.add_argument("--stats", help="write the build figures as JSON to this file")
    ap.add_argument("--without-stress-list", action="store_true",
                    help="do not read the CC BY-SA stressed-words list (every stress is then a guess)")
    args = ap.parse_args()
    stressed_path = os.path.join(args.shared, "data", "raw", "freedict-bul-stressed-words.txt.xz")
    if args.without_stress_list:
        stressed_path = None
    for p in (args.hunspell + ".dic", args.hunspell + ".aff", stressed_path):
        if p and not os.path.isfile(p):
            sys.exit("build_lexicon: missing input file %s" % p)
    checked = sorted(glob.glob(os.path.join(args.checked, "stress-*.tsv")))
    try:
        lemmas, stats, all_forms, stress_report = build(args.hunspell + ".dic", args.hunspell + ".aff",
                                                        stressed_path, checked, args.checked)
    except (ValueError, checked_morphology.T.TableError) as e:
        sys.exit("build_lexicon: %s" % e)
    t0 = time.time()
    text, per_class = entries_text(lemmas, stats)
    log("wrote the entries in %.1fs" % (time.time() - t0))
    os.makedirs(args.out, exist_ok=True)
    tables = os.path.join(args.out, "tables.txt")
    entries = os.path.join(args.out, "entries.txt.xz")
    write_tables(tables + ".tmp")
    data = text.encode("utf-8")
    # fixed options and no timestamps: the same input gives the same bytes
    with open(entries + ".tmp", "wb") as f:
        f.write(lzma.compress(data, format=lzma.FORMAT_XZ, check=lzma.CHECK_CRC64,
                              preset=6))
    log("compressed in %.1fs" % (time.time() - t0))
    os.replace(tables + ".tmp", tables)
    os.replace(entries + ".tmp", entries)
    stats["hunspell distinct forms"] = len(all_forms)
    stats["entries.txt bytes"] = len(data)
    report = {"stats": dict(sorted(stats.items())), "lemmas per class": dict(sorted(per_class.items())),
              "stress": stress_report}
    if args.stats:
        with open(args.stats, "w", encoding="utf-8") as f:
            json.dump(report, f, ensure_ascii=False, indent=1, sort_keys=True)
    for k, v in sorted(stats.items()):
        log("%-50s %s" % (k, v))
    for k, v in sorted(per_class.items(), key=lambda kv: -kv[1]):
        log("class %-20s %d" % (k, v))


if __name__ == "__main__":
    main()
