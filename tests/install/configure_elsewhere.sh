#!/usr/bin/env bash
# A relative install folder given on the command line stays relative to the
# prefix, whichever folder cmake is started from: configures the project from
# a folder of its own with -DCMAKE_INSTALL_BINDIR=bin, installs it into a
# temporary prefix and finds every file there and nothing written elsewhere.
#   configure_elsewhere.sh SOURCE WORK CXX_COMPILER
set -euo pipefail
source=$1
work=$2
compiler=$3
rm -rf "$work"
mkdir -p "$work/started-here"
cd "$work/started-here"
cmake -S "$source" -B ../build -DCMAKE_INSTALL_BINDIR=bin -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="$compiler" -DKWIBO_TESTS=OFF -DKWIBO_BENCH=OFF > ../configure.log
cmake --build ../build -j2 --target kwibo compressed_documents desktop_entry_template > ../build.log
cmake --install ../build --prefix "$work/prefix" > ../install.log

failed=0
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' ../build/CMakeCache.txt)
if [ "$bindir" != bin ]; then
  echo "CMAKE_INSTALL_BINDIR became '$bindir', not bin"
  failed=1
fi
if [ ! -x "$work/prefix/bin/kwibo" ]; then
  echo "no $work/prefix/bin/kwibo"
  failed=1
fi
outside=$(grep -v "^$work/prefix/" ../build/install_manifest.txt || true)
if [ -n "$outside" ]; then
  echo "installed outside the prefix:"
  echo "$outside"
  failed=1
fi
left=$(find "$work/started-here" -mindepth 1)
if [ -n "$left" ]; then
  echo "written into the folder cmake was started from:"
  echo "$left"
  failed=1
fi
exit $failed
