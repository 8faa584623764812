#!/usr/bin/env bash
# Builds and runs the game program headless; arguments go to the program (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BENCH=OFF >/dev/null
ninja -C build/release game >/dev/null
exec build/release/game "$@"
