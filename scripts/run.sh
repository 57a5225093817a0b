#!/usr/bin/env bash
# Builds Tolkara and starts the desktop program with its embedded dictionary.
# Arguments are passed to the program (for instance -q to skip the splash).
# On a machine without a display it says so and shows, through dict-cli, what the
# program would: the dictionary's statistics and one lookup.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec build/app/dict "$@"
fi

echo "No display was found, so the desktop program cannot open its window." >&2
echo "This is what it would show, from the command-line front end:" >&2
echo >&2
build/cli/dict-cli stats
echo
build/cli/dict-cli lookup "${TOLKARA_SAMPLE_WORD:-столове}" || true
echo
echo "Run ./scripts/run.sh on a desktop (or under xvfb-run) to open the window;" \
     "build/cli/dict-cli --help lists the command-line front end." >&2
