#!/usr/bin/env python3
"""Spells a UTF-8 Bulgarian text in Latin letters as people commonly type it (ж zh,
ч ch, ш sh, щ sht, ъ a, ь x, ю iu, я ia), for the Latin conversion's benchmarks and
comparisons. Usage: bench/to-latin.py SOURCE DESTINATION"""
import sys

LATIN = "a b v g d e zh z i j k l m n o p r s t u f h c ch sh sht a x iu ia".split()
TABLE = dict(zip("абвгдежзийклмнопрстуфхцчшщъьюя", LATIN))
TABLE.update({k.upper(): v.capitalize() for k, v in list(TABLE.items())})

if len(sys.argv) != 3:
    sys.exit(__doc__)
with open(sys.argv[1], encoding="utf-8") as src, open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("".join(TABLE.get(c, c) for c in src.read()))
