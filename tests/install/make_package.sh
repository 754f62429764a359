#!/usr/bin/env bash
# Makes the Debian package of the build with cpack into a fresh folder and
# unpacks it there, into root/:  make_package.sh BUILD FOLDER
# cpack installs the one component there is, by its name, so that its manifest
# is not the user's install_manifest.txt.
set -euo pipefail
build="$1"
folder="$2"
rm -rf "$folder"
mkdir -p "$folder"
if ! cpack --config "$build/CPackConfig.cmake" -B "$folder" \
  -D CPACK_INSTALL_CMAKE_PROJECTS="$build;kwibo;kwibo;/" >"$folder/cpack.log" 2>&1; then
  cat "$folder/cpack.log" >&2
  exit 1
fi
rm -rf "$folder/_CPack_Packages"
packages=("$folder"/kwibo_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "cpack made no one package" >&2; exit 1; }
dpkg-deb -x "${packages[0]}" "$folder/root"
