#!/usr/bin/env bash
# Builds the font fuzzer (clang, libFuzzer, AddressSanitizer, UBSan) in
# build-fuzz and runs it for the given number of seconds (default 60).
#   bash tools/fuzz.sh [SECONDS]
# New inputs gather in build-fuzz/font-corpus; an input that finds a fault is
# written to build-fuzz/font-artifacts/ and belongs in tests/fuzz/corpus/ from
# then on, where every test run replays it.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
corpus="$build/font-corpus"
artifacts="$build/font-artifacts"

mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKWIBO_SANITIZE=ON -DKWIBO_FUZZ=ON -DKWIBO_BENCH=OFF >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target kwibo_font_fuzzer

mkdir -p "$corpus" "$artifacts"
log="$build/fuzz.log"
status=0
# Longer inputs than a whole font (4105 bytes) must be tried too, from the start.
"$build/tests/fuzz/kwibo_font_fuzzer" -max_total_time="$seconds" -max_len=8400 -len_control=0 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
  "$corpus" "$root/tests/fuzz/corpus" >"$log" 2>&1 || status=$?

grep -E '^(#[0-9]+ +DONE|==[0-9]+==|SUMMARY|stat::)' "$log" || true
executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
echo "font fuzzer: ${executions:-0} executions in ${seconds} s (log: $log)"
if [ "$status" -ne 0 ]; then
  echo "font fuzzer found a fault (status $status); the input is in $artifacts:" >&2
  ls -l "$artifacts" >&2
  tail -60 "$log" >&2
  exit "$status"
fi
