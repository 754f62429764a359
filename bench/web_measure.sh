#!/usr/bin/env bash
# Measures the browser page beside a bare page of the same toolchain and a
# blank page, in one headless Chromium run (bench/web_measure.mjs).
#   web_measure.sh [WEB_BUILD_FOLDER [BUILD_FOLDER]]
# (default build-web, as make web builds it, and build, as make build does:
# its tests/web/kwibo_web_reference gives the points clicked on)
set -euo pipefail
source_folder=$(cd "$(dirname "$0")/.." && pwd)
web_build=${1:-$source_folder/build-web}
reference=${2:-$source_folder/build}/tests/web/kwibo_web_reference
[ -x "$reference" ] || { echo "web_measure.sh: $reference is missing: make build first" >&2; exit 1; }

emcmake cmake -S "$source_folder/web" -B "$web_build" >/dev/null
cmake --build "$web_build" -j6 >/dev/null
(cd "$source_folder/web" && { [ -d node_modules ] || npm ci --no-audit --no-fund; })

references=$web_build/bench-references
mkdir -p "$references/bare" "$references/blank"
cp "$source_folder/bench/web_bare_page.html" "$references/bare/index.html"
cp "$source_folder/bench/web_blank_page.html" "$references/blank/index.html"
NODE_PATH=/usr/share/nodejs em++ -O2 -std=c++20 -sENVIRONMENT=web \
  "$source_folder/bench/web_bare_page.cpp" -o "$references/bare/bare.js"

node "$source_folder/bench/web_measure.mjs" "$web_build/site" "$references/bare" "$references/blank" \
  "$reference"
