#!/usr/bin/env bash
# Makes the release of a commit (HEAD by default) into a folder (dist/ by default):
#   kwibo-VERSION.tar.gz       the commit's source, in a folder kwibo-VERSION/
#   kwibo_VERSION_ARCH.deb     the Debian package, built from that source
#   kwibo-web-VERSION.tar.gz   the browser page's folder, built from it too,
#                              in a folder kwibo-web-VERSION/
#   SHA256SUMS                 their digests, for sha256sum -c
# Both builds start from the source archive, unpacked in a fresh temporary
# folder, and every time they write down is the commit's (SOURCE_DATE_EPOCH),
# so that one commit gives the same bytes wherever, whenever and by whomever
# it is built.
#   make_release.sh [COMMIT [FOLDER]]     (JOBS: parallel build jobs)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$project" rev-parse --verify "${1:-HEAD}^{commit}")
dist=$(realpath -m "${2:-$project/dist}")
jobs=${JOBS:-$(nproc)}
# cpack writes the members of the package with the modes the umask gives.
umask 022
SOURCE_DATE_EPOCH=$(git -C "$project" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

if [ "${1:-HEAD}" = HEAD ] && [ -n "$(git -C "$project" status --porcelain --untracked-files=no)" ]; then
  echo "make_release.sh: the release is of commit $commit; the changes not committed are not in it" >&2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kwibo-release.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A step's output is shown only when it fails.
quietly() {
  if ! "$@" >"$work/step.log" 2>&1; then
    cat "$work/step.log" >&2
    echo "make_release.sh: failed: $*" >&2
    exit 1
  fi
}

mkdir "$work/version"
git -C "$project" archive "$commit" CMakeLists.txt packaging/project_version.cmake |
  tar -x -C "$work/version"
version=$(cmake -P "$work/version/packaging/project_version.cmake")
source_name=kwibo-$version
web_name=kwibo-web-$version

git -C "$project" archive --format=tar --prefix="$source_name/" "$commit" |
  gzip -9n >"$work/$source_name.tar.gz"
tar -xzf "$work/$source_name.tar.gz" -C "$work"
source=$work/$source_name

echo "make_release.sh: kwibo $version, commit $commit"
quietly cmake -S "$source" -B "$work/build" -DKWIBO_TESTS=OFF -DKWIBO_BENCH=OFF -DKWIBO_REPRODUCIBLE=ON
quietly cmake --build "$work/build" -j"$jobs"
quietly cpack --config "$work/build/CPackConfig.cmake" -B "$work/package"
package=$(cd "$work/package" && echo kwibo_*.deb)

quietly emcmake cmake -S "$source/web" -B "$work/build-web"
quietly cmake --build "$work/build-web" -j"$jobs"
mv "$work/build-web/site" "$work/$web_name"
find "$work/$web_name" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
tar -C "$work" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
  --numeric-owner -cf - "$web_name" | gzip -9n >"$work/$web_name.tar.gz"

mkdir -p "$dist"
(cd "$dist" && rm -f kwibo-*.tar.gz kwibo_*.deb SHA256SUMS)
cp "$work/$source_name.tar.gz" "$work/package/$package" "$work/$web_name.tar.gz" "$dist/"
(cd "$dist" && sha256sum "$source_name.tar.gz" "$package" "$web_name.tar.gz" >SHA256SUMS)
echo "make_release.sh: in $dist:"
cat "$dist/SHA256SUMS"
