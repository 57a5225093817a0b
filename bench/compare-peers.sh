#!/usr/bin/env bash
# Times every analysis beside two Debian tools on the same text, in one run, and prints
# MB/s, words/s, peak memory and the ratios to both:
#   hunspell -d bg_BG -l          lists the words it does not know (spell checking)
#   lt-proc bul-mkd.automorf.bin  gives every analysis of every word (Apertium)
# and to the floor of our own: the analyses' tokenizer and writer alone, with no
# dictionary (tolkara-analysis-run --plain).
# The Latin conversion reads the same text spelled in Latin letters and is compared per
# word. Then a scale table: the real lexicon with prefixed copies (bench/scale-lexicon.py)
# at each size, built with dictbuild, loaded and searched with tolkara-engine-run.
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: bench/compare-peers.sh [options]
  --build DIR    build folder with dictbuild and bench/tolkara-analysis-run (default:
                 build-rel; configure it with -DCMAKE_BUILD_TYPE=Release -DTOLKARA_BENCH=ON)
  --mb N         size of the text in MB, made by repeating the samples (default: 10)
  --text FILE    a UTF-8 sample to repeat (may be given more than once; default: the
                 texts of ../shared/data/texts, else tests/fixtures/bg_proverbs.txt)
  --dict FILE    dictionary container of our analyses (default: data/dictionary/bg.dict)
  --scale "N.."  lemma counts of the scale table (default: "100000 300000 1000000";
                 "" leaves the table out)
USAGE
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-rel"
mb=10
samples=()
dict="$root/data/dictionary/bg.dict"
scale="100000 300000 1000000"
while (($#)); do
    case "$1" in
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --mb) mb="$2"; shift 2 ;;
        --text) samples+=("$2"); shift 2 ;;
        --dict) dict="$2"; shift 2 ;;
        --scale) scale="$2"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) echo "compare-peers.sh: unknown argument $1" >&2; usage >&2; exit 64 ;;
    esac
done
[[ "$mb" =~ ^[0-9]+$ ]] && ((mb > 0)) || { echo "compare-peers.sh: --mb needs a positive number" >&2; exit 64; }
if ((${#samples[@]} == 0)); then
    shopt -s nullglob
    samples=("$root"/../shared/data/texts/*.txt)
    shopt -u nullglob
    ((${#samples[@]})) || samples=("$root/tests/fixtures/bg_proverbs.txt")
fi

ours="$build/bench/tolkara-analysis-run"
engine="$build/bench/tolkara-engine-run"
dictbuild="$build/tools/dictbuild/dictbuild"
morf=/usr/share/apertium/apertium-mkd-bul/bul-mkd.automorf.bin
missing=0
for tool in "$ours" "$engine" "$dictbuild"; do
    [[ -x "$tool" ]] || { echo "missing $tool (build it with -DTOLKARA_BENCH=ON)" >&2; missing=1; }
done
[[ -f "$dict" ]] || { echo "missing the dictionary $dict" >&2; missing=1; }
command -v hunspell >/dev/null && [[ -f /usr/share/hunspell/bg_BG.dic ]] ||
    { echo "missing hunspell with bg_BG (apt-get install hunspell hunspell-bg)" >&2; missing=1; }
command -v lt-proc >/dev/null && command -v apertium-destxt >/dev/null && [[ -f "$morf" ]] ||
    { echo "missing lt-proc or $morf (apt-get install lttoolbox apertium apertium-mkd-bul)" >&2; missing=1; }
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (apt-get install time)" >&2; missing=1; }
((missing == 0)) || exit 1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
text="$work/text.txt"
bytes=$((mb * 1024 * 1024))
cat "${samples[@]}" >"$work/sample.txt"
: >"$text"
while (($(stat -c %s "$text") < bytes)); do cat "$work/sample.txt" >>"$text"; done
size=$(stat -c %s "$text")
words=$(LC_ALL=C.UTF-8 grep -oP '\p{Cyrillic}+' "$text" | wc -l)
# The same text in Latin letters, as the conversion expects people to type it.
python3 "$root/bench/to-latin.py" "$text" "$work/latin.txt"
latin_size=$(stat -c %s "$work/latin.txt")
latin_words=$(LC_ALL=C grep -oE '[A-Za-z`{}|~]+|\[|\]' "$work/latin.txt" | wc -l)
# lt-proc reads Apertium's stream format: the text is deformatted once, outside the timing.
apertium-destxt <"$text" >"$work/text.deformatted"

run() {  # name command...: runs it, sets $secs and $peak (MB)
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f %M -o "$work/mem" "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    secs=$(echo "$end - $start" | bc -l)
    peak=$(echo "$(tail -1 "$work/mem") / 1024" | bc -l)
}

run sh -c "hunspell -d bg_BG -i UTF-8 -l <'$text' >'$work/hunspell.txt'"
t_hun=$secs m_hun=$peak
run sh -c "lt-proc '$morf' <'$work/text.deformatted' >'$work/lt-proc.txt'"
t_lt=$secs m_lt=$peak
run "$ours" --plain --in 5 --out 5 "$text" "$work/plain.txt"
t_plain=$secs m_plain=$peak

names=("text annotation" "word frequency" "word occurrences" "Latin conversion"
       "word group frequency" "all word forms")
printf 'Text: %d bytes, %d words (%s repeated); Latin: %d bytes, %d words\n' "$size" "$words" \
    "$(basename -a "${samples[@]}" | tr '\n' ' ' | sed 's/ $//')" "$latin_size" "$latin_words"
printf 'Dictionary: %s\n\n' "$dict"
printf '%-28s %8s %8s %11s %8s %10s %9s %9s\n' "" seconds MB/s words/s "peak MB" "x hunspell" \
    "x lt-proc" "/ plain"
row() {  # name seconds peak bytes words [hunspell-ratio lt-ratio plain-ratio]
    printf '%-28s %8.2f %8.2f %11.0f %8.1f %10s %9s %9s\n' "$1" "$2" \
        "$(echo "$4 / 1048576 / $2" | bc -l)" "$(echo "$5 / $2" | bc -l)" "$3" "${6:-}" "${7:-}" \
        "${8:-}"
}
ratio() { printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }
for a in 0 1 2 3 4 5; do
    src="$text" n=$size w=$words
    [[ $a == 3 ]] && src="$work/latin.txt" n=$latin_size w=$latin_words
    run "$ours" --dict "$dict" --analysis "$a" --in 5 --out 5 "$src" "$work/result-$a.txt"
    if [[ $a == 3 ]]; then
        # Per word: lt-proc's seconds for a word against ours.
        row "${names[$a]} ($a)" "$secs" "$peak" "$n" "$w" "" \
            "$(ratio "$(echo "$t_lt / $words" | bc -l)" "$(echo "$secs / $w" | bc -l)")"
    else
        row "${names[$a]} ($a)" "$secs" "$peak" "$n" "$w" "$(ratio "$t_hun" "$secs")" \
            "$(ratio "$t_lt" "$secs")" "$(ratio "$secs" "$t_plain")"
    fi
done
row "tokenizer and writer alone" "$t_plain" "$m_plain" "$size" "$words"
row "hunspell -d bg_BG -l" "$t_hun" "$m_hun" "$size" "$words"
row "lt-proc bul-mkd.automorf.bin" "$t_lt" "$m_lt" "$size" "$words"
echo "(x hunspell, x lt-proc: the peer's time over ours, above 1 ours is faster;"
echo " the Latin conversion per word; / plain: our time over the tokenizer and writer"
echo " alone, dictionary load included)"

[[ -n "$scale" ]] || exit 0
# Lookups: forms of the real lexicon in random order, the same words for every size.
xz -dc "$root/data/lexicon/entries.txt.xz" | awk -F'\t' '$1 == "F" { print $2 }' |
    sort -u | shuf -n 200000 --random-source=<(yes) >"$work/words.txt"
echo
printf '%-22s %9s %9s %9s %12s\n' lemmas "build s" "load s" "peak MB" lookups/s
scale_row() {  # label build-seconds container
    local line
    line=$("$engine" "$3" "$work/words.txt")
    # "load 0.123 s, peak memory 45.6 MB (...), 1234567 lookups/s, 100% found"
    read -r load mem looks < <(echo "$line" |
        sed -E 's/^load ([0-9.]+) s, peak memory ([0-9.]+) MB.*, ([0-9]+) lookups.*/\1 \2 \3/')
    printf '%-22s %9s %9s %9s %12s\n' "$1" "$2" "$load" "$mem" "$looks"
}
scale_row "real ($(xz -dc "$root/data/lexicon/entries.txt.xz" | grep -c '^L'))" "-" "$dict"
for n in $scale; do
    python3 "$root/bench/scale-lexicon.py" "$n" "$work/lex-$n" >/dev/null
    run "$dictbuild" --quiet "$work/lex-$n/tables.txt" "$work/lex-$n/entries.txt" \
        -o "$work/scale-$n.dict"
    [[ -f "$work/scale-$n.dict" ]] || { echo "dictbuild failed at $n lemmas" >&2; exit 1; }
    scale_row "$n" "$(printf '%.1f' "$secs")" "$work/scale-$n.dict"
    rm -rf "$work/lex-$n" "$work/scale-$n.dict"
done
