#!/usr/bin/env bash
# Finding words beside two Debian tools, in one run:
#   1. suggestions for the misspellings of bench/data/misspellings.tsv: ours
#      (dict-cli suggest, one process for the whole list) beside hunspell -a, with the
#      share of words whose intended spelling comes first and comes in the first five,
#      and the time per word;
#   2. prefix completion and pattern latency on the whole dictionary (bench_find);
#   3. batch lookup of a word list in one process: dict-cli lookup - beside
#      hunspell -l and lt-proc, in words per second.
# Prints figures; never fails on time.
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: bench/compare-find.sh [--build DIR] [--words N]
  --build DIR   build folder with cli/dict-cli and bench/bench_find (default: build)
  --words N     words of the batch lookup, repeats of the proverbs (default: 200000)
USAGE
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
count=200000
while (($#)); do
    case "$1" in
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --words) count="$2"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) echo "compare-find.sh: unknown argument $1" >&2; usage >&2; exit 64 ;;
    esac
done
[[ "$count" =~ ^[0-9]+$ ]] && ((count > 0)) || { echo "compare-find.sh: --words needs a positive number" >&2; exit 64; }

cli="$build/cli/dict-cli"
bench="$build/bench/bench_find"
morf=/usr/share/apertium/apertium-mkd-bul/bul-mkd.automorf.bin
missing=0
[[ -x "$cli" && -x "$bench" ]] || { echo "missing $cli or $bench (build dict-cli and bench_find)" >&2; missing=1; }
command -v hunspell >/dev/null && [[ -f /usr/share/hunspell/bg_BG.dic ]] ||
    { echo "missing hunspell with bg_BG (apt-get install hunspell hunspell-bg)" >&2; missing=1; }
command -v lt-proc >/dev/null && [[ -f "$morf" ]] ||
    { echo "missing lt-proc or $morf (apt-get install lttoolbox apertium-mkd-bul)" >&2; missing=1; }
((missing == 0)) || exit 1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TOLKARA_SETTINGS_FILE="$work/settings.ini"
cases="$root/bench/data/misspellings.tsv"
grep -v '^#' "$cases" | cut -f1 >"$work/typed.txt"
grep -v '^#' "$cases" | cut -f2 >"$work/intended.txt"
n=$(wc -l <"$work/typed.txt")

seconds() {  # runs the command, prints its wall-clock seconds
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

# One line of suggestions per misspelling, comma-separated, for both.
t_ours=$(seconds sh -c "'$cli' suggest --limit 5 - <'$work/typed.txt' >'$work/ours.txt'")
sed 's/^[^:]*: *//' "$work/ours.txt" >"$work/ours.list"
t_hun=$(seconds sh -c "hunspell -d bg_BG -i UTF-8 -a <'$work/typed.txt' >'$work/hunspell.txt'")
# hunspell -a: "& word n offset: s1, s2, ..." or "# word offset" (none) or "*" (known).
awk 'NR > 1 && NF { if ($1 == "&") { sub(/^[^:]*: /, ""); print } else print "" }' \
    "$work/hunspell.txt" >"$work/hunspell.list"

score() {  # name list seconds
    paste -d '\t' "$work/intended.txt" "$2" | awk -F '\t' -v name="$1" -v t="$3" -v n="$n" '
        { split($2, s, /, */); if (s[1] == $1) first++
          for (i = 1; i <= 5 && i in s; i++) if (s[i] == $1) { top5++; break } }
        END { printf "%-26s first place %3d/%d (%3.0f%%)  top 5 %3d/%d (%3.0f%%)  %7.2f ms a word (whole run)\n",
                     name, first, n, 100 * first / n, top5, n, 100 * top5 / n, 1000 * t / n }'
}
echo "Suggestions for $n misspellings ($(basename "$cases")):"
score "dict-cli suggest -" "$work/ours.list" "$t_ours"
score "hunspell -a" "$work/hunspell.list" "$t_hun"
echo
echo "Search on the whole dictionary (bench_find: index, prefixes, patterns, suggestions):"
"$bench" "$cases"
echo

# Batch lookup: the words of the proverbs, one a line, repeated to the count.
LC_ALL=C.UTF-8 grep -oP '\p{Cyrillic}+' "$root/tests/fixtures/bg_proverbs.txt" >"$work/sample.txt"
: >"$work/words.txt"
while (($(wc -l <"$work/words.txt") < count)); do cat "$work/sample.txt" >>"$work/words.txt"; done
head -n "$count" "$work/words.txt" >"$work/batch.txt"
t_look=$(seconds sh -c "'$cli' lookup --format tsv --no-paradigm --suggestions 0 - <'$work/batch.txt' >'$work/look.txt'")
t_json=$(seconds sh -c "'$cli' lookup --format json --suggestions 0 - <'$work/batch.txt' >'$work/look.json'")
t_hl=$(seconds sh -c "hunspell -d bg_BG -i UTF-8 -l <'$work/batch.txt' >'$work/hl.txt'")
t_lt=$(seconds sh -c "lt-proc '$morf' <'$work/batch.txt' >'$work/lt.txt'")
row() {  # name seconds
    printf '%-58s %7.2f s %10.0f words/s\n' "$1" "$2" "$(echo "$count / $2" | bc -l)"
}
echo "Batch lookup of $count words, one process each:"
row "dict-cli lookup --format tsv --no-paradigm -" "$t_look"
row "dict-cli lookup --format json - (whole paradigms)" "$t_json"
row "hunspell -l (spell check only)" "$t_hl"
row "lt-proc bul-mkd.automorf.bin (analyses)" "$t_lt"
