#!/usr/bin/env python3
"""Makes data/frequency/bg-subtitles-ranks.txt from the subtitle frequency list.

Input: the list of the 50,000 most frequent word forms of film subtitles ("form count"
a line, most frequent first, xz-compressed). Output: the forms alone, one a line in
the same order, keeping only Bulgarian words (Cyrillic letters, optionally with inner
hyphens) so that a form's line number is its rank among real words.

    tools/frequency/make-rank-list.py SOURCE.txt.xz data/frequency/bg-subtitles-ranks.txt
"""
import lzma
import os
import re
import sys

WORD = re.compile(r"^[а-яѝ]+(?:-[а-яѝ]+)*$")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    source, target = argv[1], argv[2]
    seen = set()
    words = []
    with lzma.open(source, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            word = parts[0].replace("ѝ", "и")
            if WORD.match(word) and word not in seen:
                seen.add(word)
                words.append(word)
    tmp = target + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        for word in words:
            f.write(word + "\n")
    os.replace(tmp, target)
    sys.stderr.write("%d words\n" % len(words))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
