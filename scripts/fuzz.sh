#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz with clang, libFuzzer, AddressSanitizer and UBSan (in
# build/fuzz, apart from the gcc builds) and runs each for the given seconds (10 by default), starting
# from its seed corpus in tests/fuzz/corpus/<name>. Inputs found on the way go to a scratch folder;
# a crash leaves its input in build/fuzz/artifacts and fails the script. JOBS limits the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scripts/deps.sh
dir=build/fuzz
CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_FUZZ=ON -DGAME_BENCH=OFF >/dev/null
ninja -C "$dir" ${JOBS:+-j "$JOBS"} fuzz_json fuzz_png fuzz_script
mkdir -p "$dir/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for name in json png script; do
  scratch=$(mktemp -d)
  log="$dir/fuzz_$name.log"
  echo "== fuzz_$name for ${seconds} s"
  # -malloc_limit_mb: any single allocation over 128 MiB is a fault (the largest picture is 64 MiB).
  status=0
  "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=128 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" \
    "$scratch" "tests/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  rm -rf "$scratch"
  grep -E "^#[0-9]+ +DONE|^stat::number_of_executed_units" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz_$name found a fault (exit $status); its input is in $dir/artifacts/"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $((3 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
