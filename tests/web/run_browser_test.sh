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
# Chromium's sound goes through libpulse, which without XDG_RUNTIME_DIR (no
# login session, as under CI) makes a folder in /tmp and leaves it there: the
# test gives it a runtime folder of its own beside the page, removed after.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "$KWIBO_WEB_SITE/../runtime.XXXXXX")
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
node --test --test-reporter=tap "$1"
