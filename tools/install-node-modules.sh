#!/usr/bin/env bash
# Installs web/node_modules as web/package-lock.json pins it: playwright-core
# (which drives Debian's Chromium, and downloads no browser of its own) for the
# browser tests, and eslint for tools/check_code.sh. Only when it is missing or
# older than the lock file.
#   install-node-modules.sh
set -euo pipefail
web=$(cd "$(dirname "$0")/../web" && pwd)

if [ ! -f "$web/node_modules/.package-lock.json" ] ||
   [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
