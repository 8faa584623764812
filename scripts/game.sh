#!/usr/bin/env bash
# Builds and runs the game program headless; arguments go to the program (see README). JOBS sets the
# number of parallel build jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${JOBS:-$(nproc)}"  # parallel jobs of the build
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number, 1 or more (it is '$jobs')" >&2; exit 2; }
# The same optimised configuration as `GAME_RELEASE=1 scripts/test.sh`, so the two share one build.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/release -j "$jobs" game >/dev/null
exec build/release/game "$@"
