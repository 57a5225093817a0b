"""Reading a hunspell dictionary (.dic + .aff) and expanding its stems.

Only what the Bulgarian dictionary uses is supported: single-character flags and
suffix rules (SFX) with a strip string, an affix and a condition.  A rule applies
to a stem that ends in its strip string and whose end matches the condition
(a sequence of characters and [...] / [^...] classes, "." for any character).
"""

import re
from collections import OrderedDict


class AffixRule:
    __slots__ = ("flag", "strip", "add", "cond")

    def __init__(self, flag, strip, add, cond):
        self.flag = flag
        self.strip = strip
        self.add = add
        self.cond = cond

    def applies(self, stem):
        if not stem.endswith(self.strip):
            return False
        return self.cond is None or self.cond.search(stem) is not None

    def apply(self, stem):
        base = stem[: len(stem) - len(self.strip)] if self.strip else stem
        return base + self.add


def _condition(text):
    if text == ".":
        return None
    # hunspell conditions are a tiny regular-expression subset; anchor at the end.
    return re.compile("(?:" + text + ")$")


def read_aff(path):
    """Returns {flag: [AffixRule, ...]} in file order (suffix rules only)."""
    rules = OrderedDict()
    with open(path, encoding="utf-8") as f:
        header_seen = set()
        for raw in f:
            parts = raw.split()
            if not parts or parts[0] != "SFX":
                if parts and parts[0] == "PFX":
                    raise ValueError("%s: prefix rules are not supported" % path)
                continue
            flag = parts[1]
            if flag not in header_seen:  # "SFX A Y 8"
                header_seen.add(flag)
                rules[flag] = []
                continue
            if len(parts) < 4:
                raise ValueError("%s: short rule line: %r" % (path, raw))
            strip = "" if parts[2] == "0" else parts[2]
            add = "" if parts[3] == "0" else parts[3]
            if "/" in add:
                raise ValueError("%s: continuation flags are not supported" % path)
            cond = _condition(parts[4] if len(parts) > 4 else ".")
            rules[flag].append(AffixRule(flag, strip, add, cond))
    return rules


def read_dic(path):
    """Returns the list of (stem, flags) in file order."""
    out = []
    with open(path, encoding="utf-8") as f:
        first = True
        for raw in f:
            line = raw.rstrip("\n").rstrip("\r")
            if first:
                first = False
                if line.strip().isdigit():
                    continue
            if not line.strip():
                continue
            stem, _, flags = line.partition("/")
            out.append((stem.strip(), flags.strip()))
    return out


def expand(stem, flags, rules):
    """The stem's forms: the stem itself, then every applicable rule in order."""
    forms = [stem]
    for fl in flags:
        for r in rules.get(fl, ()):
            if r.applies(stem):
                forms.append(r.apply(stem))
    return forms
