"""The aspect of a verb that no checked table describes, by the rules of its shape.

A prefixed verb (one whose rest after a prefix is itself a verb headword) of the
first or second conjugation is perfective (чета - прочета); verbs of the third
conjugation are imperfective (прочитам, разказвам), those in -ирам may be either;
an unprefixed verb of the first or second conjugation is imperfective.  The few
prefixed imperfectives and unprefixed perfectives that break these rules are
listed.  Each answer says which rule decided it.
"""

PREFIXES = sorted("""в въ въз вз из до за на над о об от по под пре пред при про раз с съ у
противо""".split(), key=len, reverse=True)

# prefixed imperfectives of the first and second conjugation: the prefix is old
PREFIXED_IMPERFECTIVE = set("""завися предстоя състоя съдържа поддържа принадлежа отстоя
противостоя""".split())
# unprefixed perfectives of the first and second conjugation
UNPREFIXED_PERFECTIVE = set("""дам кажа купя пусна хвърля скоча стана сложа чуя реша пратя
дойда река легна седна стъпя хвана мина вдигна оставя простя почна глътна викна кимна метна
тръгна лягна родя пипна бутна духна зърна клъвна ритна рукна блъсна дигна сторя пленя""".split())


# verbs whose beginning only looks like a prefix: another root stands behind it, and
# the verb it seems to be made from conjugates otherwise (валя, валях - сваля, свалих;
# стоя, стоях - удостоя, удостоих) or is another word (смола - засмоля, not моля)
NOT_PREFIXED = {"сваля": "валя", "разваля": "валя", "отваля": "валя", "удостоя": "стоя",
                "засмоля": "моля", "насмоля": "моля"}


def checked_base(head, bases, fits=lambda base: True):
    """(prefix, base) where the headword is a prefix, or two (поизрежа), and a headword of
    `bases` (a dict by headword) that `fits`, the longest prefix first; ("", None) when
    there is none."""
    for p in PREFIXES:
        if not head.startswith(p):
            continue
        rest = head[len(p):]
        for prefix, stem in [(p, rest)] + [(p + q, rest[len(q):]) for q in PREFIXES if rest.startswith(q)]:
            base = bases.get(stem)
            if base is not None and NOT_PREFIXED.get(head) != base.head and fits(base):
                return prefix, base
    return "", None


def _split_prefix(head, verbs):
    for p in PREFIXES:
        if head.startswith(p) and len(head) > len(p) + 1 and head[len(p):] in verbs:
            return p
    return None


def by_rule(head, conj, verbs):
    """(aspect, how): aspect св, нсв or дв; how a key of descriptions.ASPECT_HOW."""
    if conj == 3:
        if head.endswith(("ирам", "изирам")):
            return "дв", "suffix"
        return "нсв", "suffix"
    if head in UNPREFIXED_PERFECTIVE:
        return "св", "stem"
    if head in PREFIXED_IMPERFECTIVE:
        return "нсв", "stem"
    if _split_prefix(head, verbs):
        return "св", "prefix"
    return "нсв", "stem"
