#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the whole test suite there, leaks included.
#   bash tools/sanitize.sh [extra ctest arguments, e.g. -R Window]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"

cmake -S "$root" -B "$build" -DKWIBO_SANITIZE=ON -DKWIBO_WERROR=ON -DKWIBO_BENCH=OFF
cmake --build "$build" -j"$(nproc)"

# Leaks are reported; the suppressions name system libraries only. Any report
# ends the test that made it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
