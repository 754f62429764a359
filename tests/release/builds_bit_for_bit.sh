#!/usr/bin/env bash
# Makes the release of the commit checked out twice, one after the other, in
# folders of other depths, time zones, locales and umasks, the second by
# another user where this is root (nobody, if it can read the checkout), and
# compares them: every file the same bytes, SHA256SUMS checking out, and in
# the archives what a release holds (docs/PACKAGING.md). A difference is shown
# by diffoscope where it is installed.
#   builds_bit_for_bit.sh SOURCE_FOLDER
# Status 77 (skipped) outside a git checkout or without emscripten.
set -euo pipefail
source_folder=$1

if ! git -C "$source_folder" rev-parse --verify -q HEAD >/dev/null; then
  echo "$source_folder is no git checkout: there is no commit to release"
  exit 77
fi
if ! command -v emcmake >/dev/null 2>&1; then
  echo "emscripten is not installed (tools/install-deps.sh test installs it): no page to release"
  exit 77
fi
fail() {
  echo "$*" >&2
  exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/kwibo-bit-for-bit.XXXXXX")
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

# The other user: nobody, where this is root and nobody can read the checkout
# (git reads one that another user owns only with leave: safe.directory).
other=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  other=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups
         env GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*')
  if ! "${other[@]}" git -C "$source_folder" archive HEAD >/dev/null 2>&1; then
    echo "nobody cannot read $source_folder: both releases are made by $(id -un)"
    other=()
  fi
fi

# release FOLDER UMASK same|other VARIABLE=VALUE...: one release in a folder
# of its own, with its temporary files and its home there.
release() {
  local folder=$1 mask=$2 user=$3
  shift 3
  local run=(env)
  (umask 022 && mkdir -p "$folder")
  if [ "$user" = other ] && [ ${#other[@]} -ne 0 ]; then
    chown nobody "$folder"
    run=("${other[@]}")
  fi
  if ! (cd "$folder" && umask "$mask" &&
        "${run[@]}" "$@" HOME="$folder" TMPDIR="$folder" JOBS=4 \
          bash "$source_folder/tools/make_release.sh" HEAD "$folder/dist") >"$folder/release.log" 2>&1; then
    cat "$folder/release.log" >&2
    fail "the release in $folder failed"
  fi
}
one=$work/one
two=$work/two/a/folder/further/down
release "$one" 022 same TZ=UTC LC_ALL=C
release "$two" 077 other TZ=XYZ-14 LC_ALL=C.UTF-8

different=()
for file in "$one"/dist/*; do
  cmp -s "$file" "$two/dist/${file##*/}" || different+=("${file##*/}")
done
if [ ${#different[@]} -ne 0 ] || ! diff -q "$one/dist" "$two/dist" >/dev/null; then
  for name in "${different[@]}"; do
    if command -v diffoscope >/dev/null 2>&1; then
      diffoscope --text - "$one/dist/$name" "$two/dist/$name" | head -n 200 >&2 || true
    fi
  done
  fail "two releases of one commit differ: ${different[*]}"
fi
(cd "$one/dist" && sha256sum --check --strict SHA256SUMS) || fail "SHA256SUMS does not check"

version=$(cmake -P "$source_folder/packaging/project_version.cmake")
dist=$one/dist
[ "$(find "$dist" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')" = \
  "SHA256SUMS kwibo-$version.tar.gz kwibo-web-$version.tar.gz kwibo_${version}_$(dpkg --print-architecture).deb " ] ||
  fail "the release holds: $(ls "$dist")"
# The source of the commit, in kwibo-VERSION/.
tar -tzf "$dist/kwibo-$version.tar.gz" | grep -v "^kwibo-$version/" && fail "the source archive has files outside kwibo-$version/"
git -C "$source_folder" ls-tree -r --name-only HEAD | sed "s|^|kwibo-$version/|" | LC_ALL=C sort >"$work/committed"
tar -tzf "$dist/kwibo-$version.tar.gz" | grep -v '/$' | LC_ALL=C sort | diff - "$work/committed" ||
  fail "the source archive is not the commit's files"
[ "$(dpkg-deb -f "$dist"/kwibo_*.deb Version)" = "$version" ] || fail "the package is not of $version"
# The page's folder, its copies beside its files, of this version.
page=$work/page
mkdir "$page"
tar -xzf "$dist/kwibo-web-$version.tar.gz" -C "$page"
site=$page/kwibo-web-$version
for file in index.html kwibo.js kwibo.wasm; do
  if [ ! -f "$site/$file.gz" ] || [ ! -f "$site/$file.br" ]; then
    fail "no compressed copies of $file"
  fi
done
grep -q "\"version\": \"$version\"" "$site/kwibo.webmanifest" || fail "the manifest is not of $version"
grep -q "^const CACHE = 'kwibo-$version-[0-9a-f]\{16\}';" "$site/service_worker.js" ||
  fail "the service worker's cache is not named after $version"
