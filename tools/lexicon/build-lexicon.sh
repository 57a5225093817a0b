#!/usr/bin/env bash
# Builds the Bulgarian lexicon (data/lexicon/tables.txt and entries.txt.xz) from
# hunspell-bg (Debian) and the open data in the shared data folder, then the
# dictionary container data/dictionary/bg.dict from it (build-container.sh).
#
#   tools/lexicon/build-lexicon.sh [SHARED_DIR]
#
# SHARED_DIR holds data/raw/freedict-bul-stressed-words.txt.xz (default: ../shared
# next to the repository). Installs hunspell-bg with apt-get when it is missing.
# The same inputs give byte-identical outputs.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 0 ;;
esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
shared="${1:-$repo/../shared}"
if [ ! -f /usr/share/hunspell/bg_BG.dic ] || [ ! -x /usr/bin/python3 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends hunspell-bg python3
fi
/usr/bin/python3 "$here/build_lexicon.py" --shared "$shared" --out "$repo/data/lexicon" \
  --stats "$repo/data/lexicon/build-figures.json"
/usr/bin/python3 "$here/gen_descriptions_doc.py" > "$repo/docs/descriptions.md"
/usr/bin/python3 "$here/check_lexicon.py" --lexicon "$repo/data/lexicon" --shared "$shared"
# The dictionary container the programs embed, built from the new lexicon.
"$here/build-container.sh"
