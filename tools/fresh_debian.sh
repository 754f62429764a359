#!/usr/bin/env bash
# The README's set-up on a machine that has nothing: makes a minimal Debian 12
# with debootstrap (only git and sudo added) from this machine's own apt
# sources in a temporary folder, clones the committed project into it and
# there, as a user with sudo and then as root, runs the README's quick start
# as a new user types it: the line that installs make, `make run` until the
# window shows the main menu (on a private Xvfb, its screenshot compared with
# the menu's picture in docs/screenshots), `make test` to its end (leaving
# nothing in /tmp, which nobody else uses there), then
# `make web` and `make run-web` until the page is served. Prints the wall time
# of every step. Needs root (debootstrap, chroot, mounts).
#
#   tools/fresh_debian.sh
#
# One system serves both users: the user's commands install the packages
# through sudo, and root's then find them there, as on a shared machine; each
# builds and tests in a clone of its own. The packages apt has already
# downloaded on this machine are offered to the new system's apt read-only
# (an overlay; it downloads the rest itself), which keeps the check within
# CI's time. Everything is unmounted and removed on every way out: success,
# failure, Ctrl+C and termination.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_debian.sh: needs root (debootstrap, chroot and mounts)" >&2
  exit 1
fi
for program in Xvfb xwd xdotool python3 git; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "fresh_debian.sh: $program is missing (make test installs it)" >&2
    exit 1
  fi
done
bash "$project/tools/install-deps.sh" fresh

work=$(mktemp -d /var/tmp/kwibo-fresh.XXXXXX)
root=$work/root
xvfb_pid=
display=
started=$SECONDS

# Ends every process whose root is the new system.
end_processes_in_system() {
  local real_root pid round left
  real_root=$(readlink -f "$root")
  for round in $(seq 20); do
    left=()
    for pid in /proc/[0-9]*; do
      [ "$(readlink "$pid/root" 2>/dev/null)" = "$real_root" ] && left+=("${pid#/proc/}")
    done
    [ ${#left[@]} -eq 0 ] && return 0
    kill -KILL "${left[@]}" 2>/dev/null
    sleep 0.5
  done
  echo "fresh_debian.sh: processes ${left[*]} outlived SIGKILL (round $round)" >&2
  return 1
}

# Ends whatever still runs inside the new system, unmounts all that is
# mounted in it and removes the folder.
clean_up() {
  local status=$?
  trap - EXIT INT TERM HUP
  set +e
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ -d "$root" ]; then
    end_processes_in_system
    mountpoint -q "$root" && { umount -R "$root" || umount -R -l "$root"; }
  fi
  if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "fresh_debian.sh: could not unmount everything under $work; left it there" >&2
  else
    rm -rf "$work"
  fi
  echo "fresh_debian.sh: $((SECONDS - started)) s in all, status $status"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Runs one step in the background and waits for it, so that a signal ends the
# script at once (a command in the foreground would hold the trap back), and
# prints how long it took.
step() {
  local name=$1 begin=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" &
  wait $! || status=$?
  if [ $status -eq 0 ]; then
    echo "=== $name: $((SECONDS - begin)) s"
  else
    echo "=== $name: FAILED (status $status) after $((SECONDS - begin)) s" >&2
    return "$status"
  fi
}

# This machine's Debian sources (deb822 or one-line), without the other
# archives it may use: the new system is a plain Debian.
debian_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    case "$file" in
      *.sources) awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/' "$file" ;;
      *) grep -E '^deb .*/debian(-security)?/? ' "$file" || true ;;
    esac
  done
}
mirror=$(debian_sources | awk '
  /^URIs:/ { uri = $2 }
  /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm" && uri) { print uri; exit } }
  /^deb / && $3 == "bookworm" { print $2; exit }')
if [ -z "$mirror" ]; then
  echo "fresh_debian.sh: this machine's apt has no Debian 12 (bookworm) source" >&2
  exit 1
fi

# The README's quick start: its indented lines, in order, without comments.
mapfile -t quick_start < <(awk '
  /^## Quick start/ { inside = 1; next }
  /^## / { inside = 0 }
  inside && /^    [^ ]/ { sub(/^    /, ""); sub(/ +#.*$/, ""); print }' "$project/README.md")
if [ ${#quick_start[@]} -ne 3 ] || [ "${quick_start[1]}" != "make run" ] ||
   [ "${quick_start[2]}" != "make test" ]; then
  echo "fresh_debian.sh: the README's quick start is no longer the line that installs make," \
       "make run and make test: ${quick_start[*]}" >&2
  exit 1
fi
make_first=${quick_start[0]}

make_system() {
  mkdir -p "$root"
  if ! debootstrap --variant=minbase --include=git,sudo --cache-dir=/var/cache/apt/archives \
       bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log" >&2
    return 1
  fi
  # The system is a mount of its own, and private, so that everything mounted
  # in it leaves with it and none of it shows among this machine's mounts.
  mount --bind "$root" "$root"
  mount --make-private "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount -t tmpfs -o mode=755 run "$root/run"
  mkdir -p "$work/archives" "$work/archives-work"
  mount -t overlay overlay \
    -o "lowerdir=/var/cache/apt/archives,upperdir=$work/archives,workdir=$work/archives-work" \
    "$root/var/cache/apt/archives"

  rm -f "$root/etc/apt/sources.list"
  if debian_sources | grep -q '^URIs:'; then
    debian_sources > "$root/etc/apt/sources.list.d/debian.sources"
  else
    debian_sources > "$root/etc/apt/sources.list"
  fi
  cp /etc/resolv.conf /etc/hosts "$root/etc/"
  # This machine's certificate authorities, for a network behind a TLS
  # proxy; ca-certificates takes them in when a package brings it.
  if [ -d /usr/local/share/ca-certificates ]; then
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    mkdir -p "$root/etc/ssl/certs"
    cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/"
  fi

  chroot "$root" useradd --create-home --shell /bin/bash player
  echo 'player ALL=(ALL) NOPASSWD: ALL' > "$root/etc/sudoers.d/player"
  chmod 440 "$root/etc/sudoers.d/player"
}

# A private X server on this machine. The new system shares its network, and
# so the server's abstract socket.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + 60))
  while [ ! -s "$work/display" ]; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
      return 1
    fi
    sleep 0.1
  done
}

clone_for() {
  local user=$1 home=$2
  git clone --quiet --no-checkout "$project" "$root$home/kwibo"
  git -C "$root$home/kwibo" checkout --quiet --detach "$(git -C "$project" rev-parse HEAD)"
  chroot "$root" chown -R "$user:" "$home/kwibo"
}

# A command in the user's clone, with the environment a login gives and
# nothing of this machine's (VARIABLE=VALUE arguments add to it).
as_user() {
  local user=$1 home=$2 command=$3
  shift 3
  chroot "$root" runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games LANG=C.UTF-8 TERM=dumb \
    "$@" bash -c "cd ~/kwibo && $command"
}

# A command that runs to its end; the end of its output is shown.
run_to_end() {
  local user=$1 home=$2 command=$3 log
  log=$work/$(echo "$command" | tr -c 'a-z0-9\n' '-')-$user.log
  if ! as_user "$user" "$home" "$command" > "$log" 2>&1; then
    tail -n 80 "$log" >&2
    return 1
  fi
  tail -n 3 "$log"
}

# What /tmp holds in the new system, but the sockets' folders X makes.
tmp_entries() {
  find "$root/tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' |
    grep -v -x -E '\.(X11|ICE|font|XIM|Test)-unix' | sort || true
}

# `make test` to its end, leaving nothing in /tmp.
make_test_leaves_tmp_clean() {
  local user=$1 home=$2 before left
  before=$(tmp_entries)
  run_to_end "$user" "$home" "make test" || return 1
  left=$(comm -13 <(echo "$before") <(tmp_entries))
  if [ -n "$left" ]; then
    echo "make test left this in /tmp: ${left//$'\n'/ }" >&2
    return 1
  fi
  grep -E '^[0-9]+% tests passed' "$work/make-test-$user.log"
}

# Starts COMMAND as USER in the background (with the environment that
# follows) and asks CHECK twice a second whether it got where it should,
# until CHECK says so, the command ends or SECONDS have passed; then ends
# every process in the new system. On success what CHECK printed is shown;
# otherwise its last lines and the command's.
run_until() {
  local user=$1 home=$2 command=$3 seconds=$4 check=$5 status=1
  shift 5
  local log
  log=$work/$(echo "$command" | tr -c 'a-z0-9\n' '-')-$user.log
  as_user "$user" "$home" "$command" "$@" > "$log" 2>&1 &
  local pid=$! deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
    if "$check" > "$work/check.log" 2>&1; then
      status=0
      cat "$work/check.log"
      break
    fi
    sleep 0.5
  done
  end_processes_in_system
  wait "$pid" 2>/dev/null || true
  if [ $status -ne 0 ]; then
    echo "$command did not get there: $(tail -n 3 "$work/check.log" 2>/dev/null)" >&2
    tail -n 40 "$log" >&2
  fi
  return $status
}

# Whether the window shows the main menu as the in-memory machine draws it
# (docs/screenshots/main-menu.png).
window_shows_menu() {
  local display shot=$work/window.xwd window
  display=:$(head -n 1 "$work/display")
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^KWIBO$' | head -n 1)
  [ -n "$window" ] && DISPLAY=$display xwd -silent -id "$window" > "$shot" &&
    python3 "$project/tools/window_shows_png.py" "$shot" \
      "$root$fresh_home/kwibo/docs/screenshots/main-menu.png"
}

# Whether the page, the program and the font are served on $fresh_port.
page_is_served() {
  python3 -c '
import sys, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}/"
page = urllib.request.urlopen(base, timeout=10).read().decode()
assert "kwibo.js" in page, "the page does not load kwibo.js"
for name in ("kwibo.js", "kwibo.wasm", "system.cpf"):
    assert urllib.request.urlopen(base + name, timeout=10).status == 200, name
' "$fresh_port" &&
    echo "the page, kwibo.js, kwibo.wasm and system.cpf are served on port $fresh_port"
}

# `make run` until its window shows the main menu; then the game is ended.
make_run_to_menu() {
  local user=$1 fresh_home=$2
  run_until "$user" "$fresh_home" "make run" 1800 window_shows_menu \
    DISPLAY=":$(head -n 1 "$work/display")"
}

# `make run-web` until its address serves the page, the program and the font.
make_run_web_serves() {
  local user=$1 fresh_home=$2 fresh_port
  fresh_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  run_until "$user" "$fresh_home" "make run-web WEB_PORT=$fresh_port" 600 page_is_served
}

quick_start_as() {
  local user=$1 home=$2
  step "$user: clone" clone_for "$user" "$home"
  step "$user: $make_first" run_to_end "$user" "$home" "$make_first"
  step "$user: make run, until the window shows the menu" make_run_to_menu "$user" "$home"
  step "$user: make test, leaving nothing in /tmp" make_test_leaves_tmp_clean "$user" "$home"
  step "$user: make web" run_to_end "$user" "$home" "make web"
  step "$user: make run-web, until the page is served" make_run_web_serves "$user" "$home"
}

step "debootstrap a minimal Debian 12 from $mirror" make_system
start_x
quick_start_as player /home/player
quick_start_as root /root
echo "fresh_debian.sh: the README's commands work on a minimal Debian 12, for a user with sudo and for root"
