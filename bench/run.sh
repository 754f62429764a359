#!/usr/bin/env bash
# make bench: runs the benchmarks of a build folder (default build/).
#   bench/run.sh [BUILD] [benchmark options...]
set -euo pipefail
build="${1:-build}"
shift || true
binary="$build/bench/kwibo_bench"
if [ ! -x "$binary" ]; then
  echo "bench/run.sh: $binary is missing: build with Google Benchmark (libbenchmark-dev)" >&2
  exit 1
fi
exec "$binary" --benchmark_counters_tabular=true "$@"
