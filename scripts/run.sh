#!/usr/bin/env bash
# Builds Tolkara and starts the desktop program with its embedded dictionary.
# Arguments are passed to the program (for instance -q to skip the splash).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/app/dict ]; then
  exec build/app/dict "$@"
elif [ -x build/cli/dict-cli ]; then
  echo "The desktop program is not built yet; showing the dictionary from the command line." >&2
  build/cli/dict-cli stats
else
  echo "Nothing to run yet: neither dict nor dict-cli was built." >&2
  exit 1
fi
