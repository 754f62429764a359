#!/usr/bin/env bash
# One check of what cpack (the package in FOLDER, unpacked in FOLDER/root)
# and the install (PREFIX) made:
#   check_package.sh Lintian|DesktopEntries|AppStream|Versions FOLDER PREFIX BINDIR VERSION BUILD
# Status 77 (skipped) when the checker is not installed.
set -euo pipefail
check="$1"
folder="$2"
prefix="$3"
bindir="$4"
version="$5"
build="$6"
package=("$folder"/kwibo_*.deb)
root="$folder/root"

fail() {
  echo "$*" >&2
  exit 1
}

needs() {
  command -v "$1" >/dev/null || { echo "$1 is not installed: skipped"; exit 77; }
}

case "$check" in
  Lintian)
    needs lintian
    # Errors and warnings fail; the pedantic and informational tags are shown.
    # Lintian leaves its ELF database (mldbm-elf-*) in TMPDIR: that is a
    # folder of the test's own, removed after.
    scratch="$folder/lintian-tmp"
    rm -rf "$scratch"
    mkdir "$scratch"
    tags="$(TMPDIR="$scratch" lintian --display-info --pedantic "${package[0]}" 2>/dev/null)"
    rm -rf "$scratch"
    echo "$tags"
    if grep -qE '^[EW]: ' <<<"$tags"; then fail "lintian: errors or warnings"; fi
    ;;
  DesktopEntries)
    needs desktop-file-validate
    # A prefix whose name holds characters the desktop entry must quote.
    odd="$folder/odd prefix \$HOME"
    rm -rf "$odd"
    cmake --install "$build" --prefix "$odd" --component kwibo >/dev/null
    entries=("$root"/usr/share/applications/*.desktop "$prefix"/share/applications/*.desktop
             "$odd"/share/applications/*.desktop)
    desktop-file-validate "${entries[@]}" || fail "desktop-file-validate failed"
    # The Exec of the entry itself, and that of each action, which starts the
    # game in another language (English is one of them) or with speech.
    exec_of() { sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$1"; }
    action_execs_of() { sed -n '/^\[Desktop Action /,/^\[Desktop Entry\]/s/^Exec=//p' "$1"; }
    for entry in "${entries[@]}"; do
      grep -qxF "Exec=$(exec_of "$entry") --language=en" "$entry" ||
        fail "$entry: no action in English"
      while IFS= read -r action_exec; do
        [[ "$action_exec" =~ ^"$(exec_of "$entry")"\ (--language=[a-z]+|--speech)$ ]] ||
          fail "$entry: an action's Exec=$action_exec"
      done < <(action_execs_of "$entry")
    done
    # By name where the binary is on the PATH, by its path elsewhere.
    [ -x "$root/usr/games/kwibo" ] || fail "the package has no /usr/games/kwibo"
    [ "$(exec_of "${entries[0]}")" = kwibo ] || fail "package: Exec=$(exec_of "${entries[0]}")"
    [ "$(exec_of "${entries[1]}")" = "$prefix/$bindir/kwibo" ] ||
      fail "prefix: Exec=$(exec_of "${entries[1]}")"
    [ -x "$prefix/$bindir/kwibo" ] || fail "no binary at $prefix/$bindir/kwibo"
    expected="\"${odd//\$/\\\\\$}/$bindir/kwibo\""
    [ "$(exec_of "${entries[2]}")" = "$expected" ] ||
      fail "odd prefix: Exec=$(exec_of "${entries[2]}"), expected $expected"
    ;;
  AppStream)
    needs appstreamcli
    appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.xml \
      "$prefix"/share/metainfo/*.xml || fail "appstreamcli validate failed"
    # The metadata with the desktop entry and the icons it names, as a software centre sees them.
    appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree failed"
    ;;
  Versions)
    # Every file that states the version states this one, and the date of its
    # changelog entry.
    changelog="$(gzip -dc "$root/usr/share/doc/kwibo/changelog.gz")"
    [[ "$changelog" == "kwibo ($version) "* ]] || fail "changelog: ${changelog%%$'\n'*}"
    signed="$(grep -m1 '^ -- ' <<<"$changelog")"
    date="$(date -u -d "${signed##*>  }" +%F)"
    grep -q "<release version=\"$version\" date=\"$date\"" "$root"/usr/share/metainfo/*.xml ||
      fail "the AppStream data has no release $version of $date"
    gzip -dc "$root/usr/share/man/man6/kwibo.6.gz" | grep -q "^\.TH KWIBO 6 $date \"KWIBO $version\"" ||
      fail "the manual page is not of version $version and $date"
    [ "$(dpkg-deb -f "${package[0]}" Version)" = "$version" ] || fail "the package is not $version"
    ;;
  *)
    fail "unknown check: $check"
    ;;
esac
