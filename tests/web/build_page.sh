#!/usr/bin/env bash
# Builds the browser page for the tests and installs the test's npm packages.
# Without emscripten there is no page to test: the browser tests are skipped.
#   build_page.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source_folder=$1
build_folder=$2

if ! command -v emcmake >/dev/null 2>&1; then
  echo "emscripten is not installed (tools/install-deps.sh test installs it): no page to test"
  exit 77
fi
emcmake cmake -S "$source_folder/web" -B "$build_folder" -DKWIBO_WERROR=ON >/dev/null
cmake --build "$build_folder" -j6
bash "$source_folder/tools/install-node-modules.sh"
