#!/usr/bin/env bash
# Checks with Debian's reprotest that the release of a commit (HEAD by
# default) is the same bytes under every variation reprotest makes between two
# builds (folder, file order, time, time zone, locale, umask, home, host and
# domain name, kernel, CPUs, environment, PATH), and shows any difference with
# diffoscope. Installs reprotest and what its variations need when missing.
#   reprotest.sh [COMMIT]
# Not the user: reprotest 0.7.23 changes it through `sudo -h localhost`,
# which Debian 12's sudo refuses; the test Release.BuildsBitForBit, run as
# root, makes its second release as another user instead.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
bash "$project/tools/install-deps.sh" reprotest
commit=$(git -C "$project" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/kwibo-reprotest.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone -q --no-checkout "$project" "$work/source"
git -C "$work/source" checkout -q --detach "$commit"
cd "$work"
reprotest --verbosity=1 --vary=+all,-user_group --min-cpus=4 --store-dir="$work/results" \
  -s "$work/source" 'bash tools/make_release.sh HEAD dist' 'dist/*'
