#!/usr/bin/env bash
# Runs two builds of dict-cli over the same inputs with every analysis and every option
# and compares the results byte for byte: the check that a change meant to make the
# analyses faster changed nothing they write. The inputs are the texts of
# ../shared/data/texts (or the files given) and a cold vocabulary: every form of the
# lexicon once, in random order, so that no word is met twice. The Latin conversion
# reads both spelled in Latin letters.
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: bench/compare-outputs.sh [options] OLD-DICT-CLI NEW-DICT-CLI
  --dict FILE      dictionary container for both (default: data/dictionary/bg.dict)
  --text FILE      a UTF-8 text to analyse (may be given more than once; default: the
                   texts of ../shared/data/texts, else tests/fixtures/bg_proverbs.txt)
  --vocabulary N   forms in the cold vocabulary (default: all of them)
Prints one line per difference and a summary; exit status 1 when any result differs.
USAGE
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dict="$root/data/dictionary/bg.dict"
texts=()
vocabulary=0
while (($#)); do
    case "$1" in
        --dict) dict="$2"; shift 2 ;;
        --text) texts+=("$2"); shift 2 ;;
        --vocabulary) vocabulary="$2"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        -*) echo "compare-outputs.sh: unknown option $1" >&2; usage >&2; exit 64 ;;
        *) break ;;
    esac
done
(($# == 2)) || { usage >&2; exit 64; }
old="$1" new="$2"
for cli in "$old" "$new"; do
    [[ -x "$cli" ]] || { echo "compare-outputs.sh: $cli is not a program" >&2; exit 64; }
done
if ((${#texts[@]} == 0)); then
    shopt -s nullglob
    texts=("$root"/../shared/data/texts/*.txt)
    shopt -u nullglob
    ((${#texts[@]})) || texts=("$root/tests/fixtures/bg_proverbs.txt")
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"
for t in "${texts[@]}"; do cp "$t" "$work/in/$(basename "$t")"; done
xz -dc "$root/data/lexicon/entries.txt.xz" | awk -F'\t' '$1 == "F" { print $2 }' | sort -u |
    shuf --random-source=<(yes) >"$work/in/vocabulary.txt"
if ((vocabulary > 0)); then
    head -n "$vocabulary" "$work/in/vocabulary.txt" >"$work/in/v" && mv "$work/in/v" "$work/in/vocabulary.txt"
fi
mkdir -p "$work/latin"
for f in "$work"/in/*.txt; do
    python3 "$root/bench/to-latin.py" "$f" "$work/latin/$(basename "$f")"
done

# Every option of every analysis, each with its other options at their defaults, and
# the combinations that change what is looked up or written.
runs=(
    "text"
    "text --no-forms-info"
    "text --no-main-forms"
    "text --main-forms --forms-info --additional-info --unknown-words --statistics"
    "text --no-main-forms --forms-info --unknown-words --desc short"
    "text --no-main-forms --no-forms-info --desc long"
    "text --main-forms --no-forms-info --no-additional-info --desc short"
    "text --main-forms --forms-info --desc long --statistics"
    "frequency --sort none"
    "frequency --sort word --ascending"
    "frequency --sort word --descending"
    "frequency --sort hits --ascending"
    "frequency --sort hits --descending"
    "frequency --sort unique-hits --ascending"
    "frequency --sort unique-hits --descending"
    "occurrences --unknown"
    "occurrences --known"
    "occurrences --known --main-forms-only"
    "occurrences --unknown --sort-words --line-numbers --duplicates"
    "occurrences --known --no-sort-words --no-line-numbers --no-duplicates"
    "occurrences --known --main-forms-only --sort-words --duplicates"
    "groups --no-prompt"
    "forms"
    "latin --no-prompt"
)
encodings=("--input-encoding utf-8 --output-encoding utf-8"
           "--input-encoding utf-8 --output-encoding windows")
count=0 differ=0
for spec in "${runs[@]}"; do
    read -r -a args <<<"$spec"
    for enc in "${encodings[@]}"; do
        read -r -a encargs <<<"$enc"
        [[ ${args[0]} == latin ]] && encargs=()
        src="$work/in"
        [[ ${args[0]} == latin ]] && src="$work/latin"
        for f in "$src"/*.txt; do
            for side in old new; do
                cli=$old
                [[ $side == new ]] && cli=$new
                rm -f "$work/$side.ini"
                "$cli" analyze --dict "$dict" --settings "$work/$side.ini" "${args[@]}" \
                    "${encargs[@]}" "$f" "$work/$side.out" >/dev/null 2>"$work/$side.err" </dev/null ||
                    echo "exit $?" >>"$work/$side.err"
            done
            count=$((count + 1))
            if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
                differ=$((differ + 1))
                echo "DIFFERENT: $spec ${encargs[*]} $(basename "$f")"
            fi
        done
        [[ ${args[0]} == latin ]] && break
    done
done
echo "$count runs over $(ls "$work/in" | wc -l) inputs ($(wc -l <"$work/in/vocabulary.txt") vocabulary forms): $differ differ"
((differ == 0))
