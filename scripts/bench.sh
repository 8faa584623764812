#!/usr/bin/env bash
# Builds the benchmark programs optimised and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BENCH=ON >/dev/null
ninja -C build/bench $(ninja -C build/bench -t targets all | grep -o '^bench_[a-z_]*' | sort -u) >/dev/null
for b in build/bench/bench/bench_*; do echo "== $(basename "$b")"; "$b" --benchmark_min_time=0.2 "$@"; done
