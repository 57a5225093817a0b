#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the same tests
# under AddressSanitizer + UndefinedBehaviorSanitizer, then the fuzz targets built
# with clang and run briefly over their seed corpora. Set TOLKARA_SKIP_SANITIZE=1 or
# TOLKARA_SKIP_FUZZ=1 to leave a stage out.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${TOLKARA_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLKARA_SANITIZE=ON \
        -DTOLKARA_BENCH=OFF >/dev/null
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ "${TOLKARA_SKIP_FUZZ:-0}" != 1 ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DTOLKARA_FUZZ=ON -DTOLKARA_GUI=OFF -DTOLKARA_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs"
  # A smoke run: the seeds plus a few seconds of new inputs for every target, from a
  # fixed seed so that a run is repeatable rather than a lottery.
  for target in build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$target")
    seeds=fuzz/corpus/$name
    [ -d "$seeds" ] || seeds=
    # New inputs go to a scratch folder (the first one named), never into the seeds.
    rm -rf "build-fuzz/new-$name" && mkdir -p "build-fuzz/new-$name"
    echo "fuzz smoke: $name"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$target" -seed=1 -max_total_time=5 -timeout=10 -artifact_prefix="build-fuzz/$name-" \
      "build-fuzz/new-$name" $seeds \
      >/dev/null 2>"build-fuzz/$name.log" ||
      { cat build-fuzz/$name.log; exit 1; }
  done
fi
