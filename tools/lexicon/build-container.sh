#!/usr/bin/env bash
# Builds the dictionary container data/dictionary/bg.dict from the committed lexicon
# (data/lexicon/tables.txt and entries.txt.xz) with dictbuild.
#
#   tools/lexicon/build-container.sh [DICTBUILD]
#
# DICTBUILD is the dictbuild program (default: build/tools/dictbuild/dictbuild, built
# with CMake in build/ when it is missing). The same lexicon gives the same bytes.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 0 ;;
esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
dictbuild="${1:-$repo/build/tools/dictbuild/dictbuild}"
if [ $# -eq 0 ] && [ ! -x "$dictbuild" ]; then
  cmake -S "$repo" -B "$repo/build" >/dev/null
  cmake --build "$repo/build" --target dictbuild -j4
fi
if [ ! -x "$dictbuild" ]; then
  echo "build-container.sh: $dictbuild: no such program" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
xz -dc "$repo/data/lexicon/entries.txt.xz" > "$work/entries.txt"
mkdir -p "$repo/data/dictionary"
# dictbuild writes to a temporary file and renames it into place, so a failed build
# leaves the committed container as it was.
"$dictbuild" "$repo/data/lexicon/tables.txt" "$work/entries.txt" \
  -o "$repo/data/dictionary/bg.dict"
echo "data/dictionary/bg.dict: $(stat -c %s "$repo/data/dictionary/bg.dict") bytes"
