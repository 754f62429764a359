#!/usr/bin/env bash
# Runs one browser test file under node's test runner; skipped when there is
# no page (emscripten missing) or no browser to run it in.
#   run_browser_test.sh TEST_FILE
set -euo pipefail
chromium=${KWIBO_CHROMIUM:-/usr/bin/chromium}

if [ ! -f "$KWIBO_WEB_SITE/kwibo.wasm" ] && ! command -v emcmake >/dev/null 2>&1; then
  echo "emscripten is not installed: no page to test"
  exit 77
fi
if [ ! -x "$chromium" ]; then
  echo "Chromium is not installed at $chromium (tools/install-deps.sh test installs it)"
  exit 77
fi
exec node --test --test-reporter=tap "$1"
