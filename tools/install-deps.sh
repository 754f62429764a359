#!/usr/bin/env bash
# Installs the Debian packages a task needs, when they are missing.
#   install-deps.sh run    what building and playing need
#   install-deps.sh test   that, plus what the tests, benchmarks, fuzzer, checks and the
#                          picture tools need, the checkers of the package, the browser
#                          build and the browser to test it in
#   install-deps.sh web    what building the browser page and serving it need
#   install-deps.sh release  what making a release needs: both builds, git and cpack's
#   install-deps.sh reprotest  that, and Debian's reprotest with what its variations need
#   install-deps.sh fresh  what tools/fresh_debian.sh needs to make a minimal Debian
set -euo pipefail

run_packages=(cmake make g++ pkg-config libsdl2-dev libspeechd-dev libdbus-1-dev)
# libpng-dev: the screenshot and icon tools. clang-14 and libclang-rt-14-dev:
# the fuzzer (libFuzzer). console-setup-linux: the fonts system.cpf is made from.
# dpkg-dev and file: cpack's package. lintian, desktop-file-utils, appstream:
# the checks of the package, the desktop entry and the AppStream data.
# clang-tidy, clang-format and shellcheck: the code checks CI makes before the tests.
# git: the test that makes the release of the commit checked out, twice.
# dbus-daemon: the private session bus of the tests of a screen reader's speech.
# openbox: the window manager of the tests that press the window's keys.
# weston: the Wayland compositor (on its X11 backend) of the Wayland window tests.
# xserver-xorg-core, xserver-xorg-video-dummy, x11-xserver-utils: an X server with
# two monitors side by side (Xvfb has one), for the tests of the monitor the window is on.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev dbus-daemon xvfb xauth xdotool x11-apps libx11-dev openbox weston
               xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
               clang-14 libclang-rt-14-dev console-setup-linux libpng-dev clang-tidy clang-format
               dpkg-dev file lintian desktop-file-utils appstream git shellcheck)
# brotli: the page's compressed copies (gzip, the other, is essential to Debian).
web_packages=(cmake make emscripten brotli python3)
release_packages=(git dpkg-dev file)
# faketime, disorderfs and locales-all: reprotest's variations of the time, the
# order of a folder's files and the locale; diffoscope-minimal shows a difference.
reprotest_packages=(reprotest faketime disorderfs locales-all diffoscope-minimal)
web_test_packages=(chromium)
# debootstrap: tools/fresh_debian.sh makes a minimal Debian 12 with it.
fresh_packages=(debootstrap)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  release) wanted=("${run_packages[@]}" "${web_packages[@]}" "${release_packages[@]}") ;;
  reprotest) wanted=("${run_packages[@]}" "${web_packages[@]}" "${release_packages[@]}"
                     "${reprotest_packages[@]}") ;;
  fresh) wanted=("${fresh_packages[@]}") ;;
  *) echo "usage: $0 run|test|web|release|reprotest|fresh" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
# The browser tests run under node with npm's packages. Node may come from
# outside Debian (NodeSource's nodejs carries its own npm, and Debian's npm
# would conflict with it), so these are asked for only when the commands are
# missing.
if [ "${1:-run}" = test ]; then
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them as root: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
