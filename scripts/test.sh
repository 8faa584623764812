#!/usr/bin/env bash
# Builds everything and runs every test. With GAME_SANITIZE=1 the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ "${GAME_SANITIZE:-0}" = "1" ]; then
  dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir=build/debug; flags=(-DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
