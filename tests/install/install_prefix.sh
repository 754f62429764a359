#!/usr/bin/env bash
# Installs the build into a fresh prefix:  install_prefix.sh BUILD PREFIX
set -euo pipefail
build="$1"
prefix="$2"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" --component kwibo
