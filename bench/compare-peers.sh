#!/usr/bin/env bash
# Times our analyses beside two Debian tools on the same text and prints the ratios:
#   hunspell -d bg_BG -l         lists the words it does not know (spell checking)
#   lt-proc bul-mkd.automorf.bin  gives every analysis of every word (Apertium)
# Ours: word occurrences (analysis 2, the unknown words, as hunspell -l) and text
# analysis (analysis 0, every word annotated, as lt-proc). All read the same UTF-8 text.
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: bench/compare-peers.sh [--build DIR] [--mb N] [--text FILE] [--dict FILE]
  --build DIR   build folder holding bench/tolkara-analysis-run (default: build-rel;
                configure it with -DCMAKE_BUILD_TYPE=Release -DTOLKARA_BENCH=ON)
  --mb N        size of the text in MB, made by repeating the sample (default: 10)
  --text FILE   UTF-8 sample to repeat (default: tests/fixtures/bg_proverbs.txt)
  --dict FILE   dictionary container for our analyses (default: the test lexicon)
USAGE
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-rel"
mb=10
sample="$root/tests/fixtures/bg_proverbs.txt"
dict=()
while (($#)); do
    case "$1" in
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --mb) mb="$2"; shift 2 ;;
        --text) sample="$2"; shift 2 ;;
        --dict) dict=(--dict "$2"); shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) echo "compare-peers.sh: unknown argument $1" >&2; usage >&2; exit 64 ;;
    esac
done
[[ "$mb" =~ ^[0-9]+$ ]] && ((mb > 0)) || { echo "compare-peers.sh: --mb needs a positive number" >&2; exit 64; }

ours="$build/bench/tolkara-analysis-run"
morf=/usr/share/apertium/apertium-mkd-bul/bul-mkd.automorf.bin
missing=0
[[ -x "$ours" ]] || { echo "missing $ours (build the target tolkara-analysis-run)" >&2; missing=1; }
command -v hunspell >/dev/null && [[ -f /usr/share/hunspell/bg_BG.dic ]] ||
    { echo "missing hunspell with bg_BG (apt-get install hunspell hunspell-bg)" >&2; missing=1; }
command -v lt-proc >/dev/null && command -v apertium-destxt >/dev/null && [[ -f "$morf" ]] ||
    { echo "missing lt-proc or $morf (apt-get install lttoolbox apertium apertium-mkd-bul)" >&2; missing=1; }
((missing == 0)) || exit 1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
text="$work/text.txt"
bytes=$((mb * 1024 * 1024))
: >"$text"
while (($(stat -c %s "$text") < bytes)); do cat "$sample" >>"$text"; done
size=$(stat -c %s "$text")
words=$(LC_ALL=C.UTF-8 grep -oP '\p{Cyrillic}+' "$text" | wc -l)
# lt-proc reads Apertium's stream format: the text is deformatted once, outside the timing.
apertium-destxt <"$text" >"$work/text.deformatted"

seconds() {  # runs the command, prints its wall-clock seconds
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

t_occ=$(seconds "$ours" "${dict[@]}" --analysis 2 --in 5 --out 5 "$text" "$work/occurrences.txt")
t_text=$(seconds "$ours" "${dict[@]}" --analysis 0 --in 5 --out 5 "$text" "$work/annotated.txt")
t_hun=$(seconds sh -c "hunspell -d bg_BG -i UTF-8 -l <'$text' >'$work/hunspell.txt'")
t_lt=$(seconds sh -c "lt-proc '$morf' <'$work/text.deformatted' >'$work/lt-proc.txt'")

row() {  # name seconds
    printf '%-34s %8.2f s %8.2f MB/s %10.0f words/s\n' "$1" "$2" \
        "$(echo "$size / 1048576 / $2" | bc -l)" "$(echo "$words / $2" | bc -l)"
}
echo "Text: $size bytes, $words words (repeats of $(basename "$sample"))"
row "ours: word occurrences (2)" "$t_occ"
row "ours: text analysis (0)" "$t_text"
row "hunspell -d bg_BG -l" "$t_hun"
row "lt-proc bul-mkd.automorf.bin" "$t_lt"
printf 'ratio hunspell -l / ours occurrences: %.2f (above 1: ours is faster)\n' \
    "$(echo "$t_hun / $t_occ" | bc -l)"
printf 'ratio lt-proc / ours text analysis:  %.2f (above 1: ours is faster)\n' \
    "$(echo "$t_lt / $t_text" | bc -l)"
echo "(our dictionary: ${dict[1]:-the test lexicon of tests/fixtures/analysis})"
