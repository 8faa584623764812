#!/usr/bin/env bash
# Builds everything and runs every test. With GAME_SANITIZE=1 the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/sanitize); with GAME_RELEASE=1 it is optimised (Release: -O3,
# warnings still errors, in build/release). JOBS sets the number of parallel build jobs and tests
# (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${JOBS:-$(nproc)}"  # parallel jobs of the build (and of the tests)
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number, 1 or more (it is '$jobs')" >&2; exit 2; }
if [ "${GAME_SANITIZE:-0}" = "1" ]; then
  dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
elif [ "${GAME_RELEASE:-0}" = "1" ]; then
  dir=build/release; flags=(-DCMAKE_BUILD_TYPE=Release)
else
  dir=build/debug; flags=(-DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
