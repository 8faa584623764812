#!/usr/bin/env bash
# Builds the benchmark programs optimised and prints their figures. JOBS sets the number of parallel
# build jobs (default: the number of cores); the benchmarks themselves run one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${JOBS:-$(nproc)}"  # parallel jobs of the build
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number, 1 or more (it is '$jobs')" >&2; exit 2; }
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BENCH=ON >/dev/null
ninja -C build/bench -j "$jobs" $(ninja -C build/bench -t targets all | grep -o '^bench_[a-z_]*' | sort -u) >/dev/null
for b in build/bench/bench/bench_*; do echo "== $(basename "$b")"; "$b" --benchmark_min_time=0.2 "$@"; done
