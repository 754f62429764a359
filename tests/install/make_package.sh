#!/usr/bin/env bash
# Makes the Debian package of the build with cpack into a fresh folder and
# unpacks it there, into root/:  make_package.sh BUILD FOLDER
set -euo pipefail
build="$1"
folder="$2"
rm -rf "$folder"
mkdir -p "$folder"
if ! cpack --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1; then
  cat "$folder/cpack.log" >&2
  exit 1
fi
rm -rf "$folder/_CPack_Packages"
packages=("$folder"/kwibo_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  echo "cpack did not make exactly one package: ${packages[*]}" >&2
  exit 1
fi
dpkg-deb -x "${packages[0]}" "$folder/root"
