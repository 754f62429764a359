#!/usr/bin/env bash
# Points (kThrow and the others, "x y" each) are split into x and y on purpose.
# shellcheck disable=SC2086,SC2206
# make measure: the game in a real X window (its own Xvfb, SDL's x11 video
# driver), each figure beside the bare SDL program's, and the goals checked.
#   bench/measure.sh [BUILD [KEEP]]   (KEEP: a folder to keep the raw logs in)
# Uses BUILD/src/kwibo (the product: CPU and memory), BUILD/bench/bare_sdl (the
# floor), BUILD/bench/kwibo_instrumented (timestamps of presents, clicks and
# waits on stderr) and BUILD/tests/web/kwibo_web_reference (the points the tests
# click on and the throw's length, as the tests have them). Exits 1 when a goal
# is missed.
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
game="$build/src/kwibo"
instrumented="$build/bench/kwibo_instrumented"
bare="$build/bench/bare_sdl"
reference="$build/tests/web/kwibo_web_reference"
for binary in "$game" "$instrumented" "$bare" "$reference"; do
  [ -x "$binary" ] || { echo "measure.sh: $binary is missing; build $build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing (make deps-test)" >&2; exit 1; }
done

readonly kIdleSeconds=10
readonly kClicks=200
readonly kStartRuns=15
readonly kScreenGeometry=1024x768x24  # the game's window opens at scale 1, as the bare one
clock_ticks=$(getconf CLK_TCK)

keep="${2:-}"
work="$(mktemp -d)"
xvfb_pid=""
children=()
cleanup() {
  local pid
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp -r "$work"/. "$keep"/; fi
  rm -rf "$work"
}
trap cleanup EXIT

# --- the X server --------------------------------------------------------------

# start_xvfb [GEOMETRY]: an X server of our own, $kScreenGeometry unless given.
start_xvfb() {
  rm -f "$work/display"
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 "${1:-$kScreenGeometry}" -nolisten tcp -noreset \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  local i
  for i in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "measure.sh: Xvfb wrote no display number" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  export SDL_VIDEODRIVER=x11
}

stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# --- programs ------------------------------------------------------------------

# launch NAME COMMAND...: starts COMMAND in data/ (where the font is) with its
# stderr in $work/NAME.log; the wall clock just before exec goes to
# $work/NAME.start. Sets $pid.
launch() {
  local name=$1
  shift
  (
    cd "$root/data"
    printf '%s\n' "$EPOCHREALTIME" >"$work/$name.start"
    exec "$@" >"$work/$name.out" 2>"$work/$name.log"
  ) &
  pid=$!
  children+=("$pid")
}

# stop PID: SIGTERM (the program ends as if its window were closed); waits.
# A second SIGTERM goes out when the first has not ended it within two
# seconds, and such stops are counted: the program's own signal thread should
# make that count 0 (a signal at the moment a wait begins must not be missed).
lost_terms=0
stop() {
  kill -TERM "$1" 2>/dev/null || true
  local i
  for i in $(seq 40); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$1" 2>/dev/null; then
    lost_terms=$((lost_terms + 1))
    kill -TERM "$1" 2>/dev/null || true
    sleep 1
    kill -KILL "$1" 2>/dev/null || true
  fi
  wait "$1" 2>/dev/null || true
}

window_of() {
  timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n1
}

marks() { grep -c "^kwibo-mark $2 " "$work/$1.log" || true; }

# wait_for_mark NAME EVENT COUNT: until the log holds COUNT marks of EVENT.
wait_for_mark() {
  local i
  for i in $(seq 400); do
    [ "$(marks "$1" "$2")" -ge "$3" ] && return 0
    sleep 0.025
  done
  echo "measure.sh: no '$2' mark number $3 from $1" >&2
  exit 1
}

# wait_answered NAME UPS: until the log holds UPS button releases and the
# program waits again after the last of them (it has answered it).
wait_answered() {
  local i
  for i in $(seq 800); do
    awk -v ups="$2" '
      $1 != "kwibo-mark" { next }
      $2 == "up" { n++; up = NR }
      $2 == "wait" { wait = NR }
      END { exit !(n >= ups && wait > up) }' "$work/$1.log" && return 0
    sleep 0.025
  done
  echo "measure.sh: $1 did not answer release number $2" >&2
  exit 1
}

# click NAME WINDOW X Y...: clicks at each point (screen pixels: the window
# shows the screen at scale 1) and waits until the program has answered the
# last one. No window manager: the pointer goes over the window first.
click() {
  local name=$1 window=$2 ups args=()
  shift 2
  ups=$(marks "$name" up)
  while [ $# -gt 0 ]; do
    args+=(mousemove --window "$window" "$1" "$2" click 1)
    ups=$((ups + 1))
    shift 2
  done
  xdotool "${args[@]}"
  wait_answered "$name" "$ups"
}

# wait_exit PID: sets $exit_status to the program's exit status, or to 124
# when it is still running after five seconds (it is then stopped).
wait_exit() {
  local i
  for i in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$1" 2>/dev/null; then
    stop "$1"
    exit_status=124
    return
  fi
  exit_status=0
  wait "$1" || exit_status=$?
}

# click_blind WINDOW X Y: a click on the product build, which marks nothing.
click_blind() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep "${4:-0.5}"
}

cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# Nanoseconds printed with %.0f: mawk's %d stops at 2^31 - 1, 2.1 s of CPU.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }

# idle_cpu PID: percent of one core over kIdleSeconds, from utime+stime, and
# (more finely) from the scheduler's run time of every thread; prints both.
idle_cpu() {
  local ticks0 ns0 t0 ticks1 ns1 t1
  ticks0=$(cpu_ticks "$1"); ns0=$(cpu_ns "$1"); t0=$EPOCHREALTIME
  sleep "$kIdleSeconds"
  ticks1=$(cpu_ticks "$1"); ns1=$(cpu_ns "$1"); t1=$EPOCHREALTIME
  awk -v a="$ticks0" -v b="$ticks1" -v n0="$ns0" -v n1="$ns1" -v t0="$t0" -v t1="$t1" \
    -v hz="$clock_ticks" \
    'BEGIN { w = t1 - t0; printf "%.3f %.4f\n", 100 * (b - a) / hz / w, 100 * (n1 - n0) / 1e9 / w }'
}

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# snapshot WINDOW NAME: the window as the X server shows it, kept as NAME.xwd.
snapshot() { xwd -id "$1" -silent >"$work/$2.xwd" 2>/dev/null || true; }

# --- figures -------------------------------------------------------------------

# first_frame NAME: milliseconds from exec to the frame presented before the
# first wait for an event (the main menu; the bare program's only frame).
first_frame() {
  awk -v start="$(cat "$work/$1.start")" '
    $1 == "kwibo-mark" && $2 == "present" { last = $3 }
    $1 == "kwibo-mark" && $2 == "wait" && last { printf "%.2f\n", (last - start) * 1000; exit }
  ' "$work/$1.log"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The nearest-rank percentile P of the numbers on stdin.
percentile() {
  sort -g | awk -v p="$1" '{ v[NR] = $1 } END { r = int(p / 100 * NR); if (r < p / 100 * NR) r++; if (r < 1) r = 1; print v[r] }'
}

# answer_latencies NAME FROM_LINE: for every button release after line
# FROM_LINE of the log, milliseconds to the next presented frame.
answer_latencies() {
  tail -n +"$2" "$work/$1.log" | awk '
    $1 != "kwibo-mark" { next }
    $2 == "up" { up = $3 }
    $2 == "present" && up { printf "%.3f\n", ($3 - up) * 1000; up = 0 }'
}

# throws NAME FROM_LINE TO_LINE: for every button release in those lines that
# started a throw (more than one frame before the next wait), the die frames
# and the milliseconds from the release to the frame after the last tone.
throws() {
  sed -n "$2,$3p" "$work/$1.log" | awk '
    $1 != "kwibo-mark" { next }
    $2 == "up" { up = $3; frames = 0; last = 0 }
    $2 == "present" && up { frames++; last = $3 }
    $2 == "wait" && up && frames > 1 { printf "%d %.3f\n", frames - 1, (last - up) * 1000; up = 0 }
    $2 == "wait" { up = 0 }'
}

# --- the runs ------------------------------------------------------------------

# json_value JSON KEY...: the value at that path of keys and indices; a list
# as its items, a list of lists as a line for each.
json_value() {
  python3 -c 'import json, sys
value = json.loads(sys.argv[1])
for key in sys.argv[2:]:
    value = value[int(key)] if key.isdigit() else value[key]
if not isinstance(value, list):
    print(value)
elif value and isinstance(value[0], list):
    print("\n".join(" ".join(map(str, item)) for item in value))
else:
    print(*value)' "$@"
}
points=$("$reference" points)
sounds=$("$reference" sounds)
kMenuPlay=$(json_value "$points" spelen) kMenuHelp=$(json_value "$points" help)
kMenuInfo=$(json_value "$points" info) kMenuEnd=$(json_value "$points" einde)
kThrow=$(json_value "$points" dobbellen) kStop=$(json_value "$points" stoppen)
kDie1=$(json_value "$points" dice 0) kDialogNo=$(json_value "$points" nee)
kHelpPrevious=$(json_value "$points" previousPage) kHelpNext=$(json_value "$points" nextPage)
kHelpMenu=$(json_value "$points" menu)
readonly kMenuPlay kMenuHelp kMenuInfo kMenuEnd kThrow kStop kDie1 kDialogNo kHelpPrevious \
  kHelpNext kHelpMenu
# A point on each row of the sheet, rows 1 to 13: row r is ${kRows[r - 1]}.
mapfile -t kRows < <(json_value "$points" rows)
readonly kRows
kThrowTones=$(json_value "$sounds" throw tones)
kThrowSeconds=$(json_value "$sounds" throw seconds)
readonly kThrowTones kThrowSeconds

declare -A cpu_game cpu_bare
measure_idle() {
  echo "-- CPU while waiting for a click, ${kIdleSeconds} s on each screen (product build)" >&2
  launch game "$game"
  local p=$pid window
  window=$(window_of '^KWIBO$')
  sleep 1
  cpu_game[menu]=$(idle_cpu "$p")
  snapshot "$window" menu
  click_blind "$window" $kMenuInfo 1
  cpu_game[info]=$(idle_cpu "$p")
  snapshot "$window" info
  click_blind "$window" 320 240
  click_blind "$window" $kMenuHelp 1
  cpu_game[help]=$(idle_cpu "$p")
  snapshot "$window" help
  click_blind "$window" $kHelpMenu
  click_blind "$window" $kMenuPlay 1
  cpu_game[game]=$(idle_cpu "$p")
  snapshot "$window" game
  local row
  for row in $(seq 13); do
    click_blind "$window" $kThrow 0.4
    click_blind "$window" ${kRows[row - 1]} 0.3
  done
  sleep 1
  cpu_game[dialog]=$(idle_cpu "$p")
  snapshot "$window" dialog
  click_blind "$window" $kDialogNo
  peak_game=$(peak_kb "$p")
  click_blind "$window" $kMenuEnd 0
  wait_exit "$p"
  game_status=$exit_status
  farewell=$(head -n1 "$work/game.out")

  launch bare "$bare"
  p=$pid
  window_of '^bare_sdl$' >/dev/null
  sleep 1
  cpu_bare[idle]=$(idle_cpu "$p")
  peak_bare=$(peak_kb "$p")
  stop "$p"
}

# The same wait on the menu with an audio device open: SDL's disk driver
# stands in for a sound card, its thread feeding the device as a real one does.
measure_idle_audio() {
  echo "-- CPU while waiting on the menu with an audio device (SDL disk driver)" >&2
  local name p
  for name in game bare; do
    if [ "$name" = game ]; then
      launch audio_game env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$game"
    else
      launch audio_bare env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$bare"
    fi
    p=$pid
    window_of "$([ "$name" = game ] && echo '^KWIBO$' || echo '^bare_sdl$')" >/dev/null
    sleep 1
    if [ "$name" = game ]; then cpu_game[audio]=$(idle_cpu "$p"); else cpu_bare[audio]=$(idle_cpu "$p"); fi
    stop "$p"
  done
}

measure_start() {
  echo "-- time to the first presented frame, median of $kStartRuns starts each" >&2
  local run p
  for run in $(seq 0 "$kStartRuns"); do
    for name in bare start; do
      if [ "$name" = bare ]; then launch bare "$bare"; else launch start "$instrumented"; fi
      p=$pid
      wait_for_mark "$name" wait 1
      # Run 0 fills the caches and is not counted.
      [ "$run" -gt 0 ] && first_frame "$name" >>"$work/$name.first"
      stop "$p"
    done
  done
  start_game=$(median <"$work/start.first")
  start_bare=$(median <"$work/bare.first")
}

# play_throws NAME WINDOW: a whole game of three throws a turn, from the game
# screen.
play_throws() {
  local row
  for row in $(seq 13); do
    for _ in 1 2 3; do
      sleep 0.2
      click "$1" "$2" $kThrow
    done
    click "$1" "$2" ${kRows[row - 1]}
  done
}

# The same game with --speech, speaking to a server that answers at once and
# says nothing (bench/ssip_sink.py): each throw is told as it ends.
measure_speech_throws() {
  echo "-- throws with --speech (instrumented build, a speech server of our own)" >&2
  python3 "$root/bench/ssip_sink.py" "$work/speech.sock" 2>"$work/sink.log" &
  children+=("$!")
  local i
  for i in $(seq 100); do
    [ -S "$work/speech.sock" ] && break
    sleep 0.05
  done
  launch speech env SPEECHD_ADDRESS="unix_socket:$work/speech.sock" "$instrumented" --speech
  local p=$pid window from to
  window=$(window_of '^KWIBO$')
  wait_for_mark speech wait 1
  click speech "$window" $kMenuPlay
  from=$(wc -l <"$work/speech.log")
  play_throws speech "$window"
  to=$(wc -l <"$work/speech.log")
  throws speech "$((from + 1))" "$to" >"$work/speech.throws"
  stop "$p"
}

measure_answers() {
  echo "-- throws, and $kClicks clicks on a die and $kClicks on the help pages (instrumented build)" >&2
  launch timed "$instrumented"
  local p=$pid window row from to i chain ups
  window=$(window_of '^KWIBO$')
  wait_for_mark timed wait 1
  click timed "$window" $kMenuPlay
  from=$(wc -l <"$work/timed.log")
  # A player's next click comes a reaction time after the answer, never
  # within a few milliseconds of it.
  play_throws timed "$window"
  to=$(wc -l <"$work/timed.log")
  throws timed "$((from + 1))" "$to" >"$work/throws"
  click timed "$window" $kDialogNo
  click timed "$window" $kMenuPlay
  click timed "$window" $kThrow

  # Holding and releasing die 1: each click outlines it anew.
  from=$(wc -l <"$work/timed.log")
  ups=$(marks timed up)
  xdotool mousemove --window "$window" $kDie1 click --repeat "$kClicks" --delay 50 1
  wait_answered timed $((ups + kClicks))
  answer_latencies timed "$((from + 1))" >"$work/die.latency"

  # The help pages forth and back: each click draws a whole page.
  click timed "$window" $kStop
  click timed "$window" $kMenuHelp
  from=$(wc -l <"$work/timed.log")
  ups=$(marks timed up)
  chain=()
  for ((i = 0; i < kClicks; i += 6)); do
    chain+=(mousemove --window "$window" $kHelpNext click --repeat 3 --delay 50 1 sleep 0.05)
    chain+=(mousemove --window "$window" $kHelpPrevious click --repeat 3 --delay 50 1 sleep 0.05)
  done
  xdotool "${chain[@]}"
  wait_answered timed $((ups + (kClicks + 5) / 6 * 6))
  answer_latencies timed "$((from + 1))" | head -n "$kClicks" >"$work/page.latency"
  stop "$p"
}

# --- at every size ---------------------------------------------------------------

# The window opens at the largest whole scale that fits the screen: 1, 2, 4, 9.
readonly kSizes=("1 1024x768x24" "2 1920x1080x24" "4 3840x2160x24" "9 7680x4320x24")
readonly kSizeStarts=6 kSizeThrows=15 kSizeChanges=15

# click_scaled NAME WINDOW SCALE X Y: click (and wait for the answer) at the
# centre of screen pixel X,Y in a window at the whole scale.
click_scaled() {
  click "$1" "$2" $(($4 * $3 + $3 / 2)) $(($5 * $3 + $3 / 2))
}

# measure_size SCALE GEOMETRY: on an X screen of that size, start to first
# frame and peak memory beside the bare window of the game's size; per throw
# the game's and the X server's CPU (scheduler run time of every thread), its
# time and frames; the full-screen change (SPELEN from the menu) click to frame.
measure_size() {
  local scale=$1 geometry=$2 tag="size$1" run p window row i from g0 g1 x0 x1 up_line
  local width=$((640 * scale)) height=$((480 * scale))
  echo "-- at scale $scale (Xvfb $geometry)" >&2
  stop_xvfb
  start_xvfb "$geometry"
  for run in $(seq 0 "$kSizeStarts"); do
    launch "bare_$tag" "$bare" "${width}x${height}"
    p=$pid
    wait_for_mark "bare_$tag" wait 1
    if [ "$run" -gt 0 ]; then
      first_frame "bare_$tag" >>"$work/$tag.bare.first"
      peak_kb "$p" >>"$work/$tag.bare.peak"
    fi
    stop "$p"
    launch "start_$tag" "$instrumented"
    p=$pid
    wait_for_mark "start_$tag" wait 1
    [ "$run" -gt 0 ] && first_frame "start_$tag" >>"$work/$tag.game.first"
    stop "$p"
  done

  launch "$tag" "$instrumented"
  p=$pid
  window=$(window_of '^KWIBO$')
  wait_for_mark "$tag" wait 1
  click_scaled "$tag" "$window" "$scale" $kMenuPlay
  row=0
  from=$(wc -l <"$work/$tag.log")
  for i in $(seq "$kSizeThrows"); do
    sleep 0.2
    g0=$(cpu_ns "$p")
    x0=$(cpu_ns "$xvfb_pid")
    click_scaled "$tag" "$window" "$scale" $kThrow
    g1=$(cpu_ns "$p")
    x1=$(cpu_ns "$xvfb_pid")
    echo "$(((g1 - g0) / 1000)) $(((x1 - x0) / 1000))" >>"$work/$tag.cpu"
    if [ $((i % 3)) -eq 0 ]; then
      row=$((row + 1))
      click_scaled "$tag" "$window" "$scale" ${kRows[row - 1]}
    fi
  done
  throws "$tag" "$((from + 1))" "$(wc -l <"$work/$tag.log")" >"$work/$tag.throws"
  for i in $(seq "$kSizeChanges"); do
    click_scaled "$tag" "$window" "$scale" $kStop
    sleep 0.1
    up_line=$(wc -l <"$work/$tag.log")
    click_scaled "$tag" "$window" "$scale" $kMenuPlay
    answer_latencies "$tag" "$((up_line + 1))" | head -n1 >>"$work/$tag.change"
    sleep 0.1
  done
  peak_kb "$p" >"$work/$tag.game.peak"
  stop "$p"
}

start_xvfb
measure_idle
measure_idle_audio
measure_start
measure_answers
measure_speech_throws
for size in "${kSizes[@]}"; do
  # shellcheck disable=SC2086
  measure_size $size
done

# --- the report ----------------------------------------------------------------

verdict() { if awk "BEGIN { exit !($1) }"; then echo ok; else echo MISSED; fi; }
row() { printf '%-48s %16s %16s   %-20s %s\n' "$@" | tee -a "$work/report"; }

tones_ms=$(awk -v s="$kThrowSeconds" 'BEGIN { printf "%.2f", s * 1000 }')
throw_count=$(wc -l <"$work/throws")
throw_max=$(awk '{ print $2 }' "$work/throws" | sort -g | tail -n1)
throw_median=$(awk '{ print $2 }' "$work/throws" | median)
throw_min=$(awk '{ print $2 }' "$work/throws" | sort -g | head -n1)
start_spread="$(sort -g "$work/start.first" | head -n1)..$(sort -g "$work/start.first" | tail -n1)"
bare_spread="$(sort -g "$work/bare.first" | head -n1)..$(sort -g "$work/bare.first" | tail -n1)"
frames_min=$(awk '{ print $1 }' "$work/throws" | sort -n | head -n1)
frames_max=$(awk '{ print $1 }' "$work/throws" | sort -n | tail -n1)
die_count=$(wc -l <"$work/die.latency")
page_count=$(wc -l <"$work/page.latency")
die_p99=$(percentile 99 <"$work/die.latency")
page_p99=$(percentile 99 <"$work/page.latency")
die_max=$(sort -g "$work/die.latency" | tail -n1)
page_max=$(sort -g "$work/page.latency" | tail -n1)

echo
echo "KWIBO measured $(date -u '+%Y-%m-%d %H:%M UTC'): $(nproc) CPUs, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
echo "Xvfb $kScreenGeometry on $DISPLAY, SDL_VIDEODRIVER=x11, $(find /dev/snd -name "pcm*" 2>/dev/null | wc -l) ALSA PCM devices, build $build"
echo
row "figure" "kwibo" "bare_sdl" "goal" "result"
for screen in menu info help game dialog; do
  read -r ticks fine <<<"${cpu_game[$screen]}"
  read -r bare_ticks bare_fine <<<"${cpu_bare[idle]}"
  row "CPU waiting on the $screen screen, % of a core" "$ticks ($fine)" "$bare_ticks ($bare_fine)" \
    "< 1 %" "$(verdict "$ticks < 1 && $fine < 1")"
done
read -r ticks fine <<<"${cpu_game[audio]}"
read -r bare_ticks bare_fine <<<"${cpu_bare[audio]}"
row "  the menu, with an audio device open" "$ticks ($fine)" "$bare_ticks ($bare_fine)" \
  "< 1 %" "$(verdict "$ticks < 1 && $fine < 1")"
row "start to first presented menu, ms" "$start_game" "$start_bare" "<= 1.2x bare" \
  "$(verdict "$start_game <= 1.2 * $start_bare") ($(awk "BEGIN { printf \"%.3fx\", $start_game / $start_bare }"))"
row "  fastest..slowest start" "$start_spread" "$bare_spread" "" ""
row "peak resident memory (VmHWM), kB" "$peak_game" "$peak_bare" "<= 1.2x bare" \
  "$(verdict "$peak_game <= 1.2 * $peak_bare") ($(awk "BEGIN { printf \"%.3fx\", $peak_game / $peak_bare }"))"
row "throw wall time, ms, max of $throw_count" "$throw_max" "-" "<= 1.05 x $tones_ms" \
  "$(verdict "$throw_count == 39 && $throw_max <= 1.05 * $tones_ms") ($(awk "BEGIN { printf \"%.3fx\", $throw_max / $tones_ms }"))"
row "  min, median" "$throw_min, $throw_median" "-" "" ""
speech_count=$(wc -l <"$work/speech.throws")
speech_max=$(awk '{ print $2 }' "$work/speech.throws" | sort -g | tail -n1)
speech_median=$(awk '{ print $2 }' "$work/speech.throws" | median)
speech_min=$(awk '{ print $2 }' "$work/speech.throws" | sort -g | head -n1)
row "throw with --speech, ms, max of $speech_count" "$speech_max" "-" "<= 1.05 x $tones_ms" \
  "$(verdict "$speech_count == 39 && $speech_max <= 1.05 * $tones_ms") ($(awk "BEGIN { printf \"%.3fx\", $speech_max / $tones_ms }"))"
row "  min, median" "$speech_min, $speech_median" "-" "" \
  "($(awk "BEGIN { printf \"%.3fx, %.3fx\", $speech_min / $tones_ms, $speech_median / $tones_ms }"))"
row "die frames presented per throw" "$frames_min..$frames_max" "-" "$kThrowTones" \
  "$(verdict "$frames_min == $kThrowTones && $frames_max == $kThrowTones")"
row "click to its presented answer, p99 ms" "" "" "< 16.7 ms" ""
row "  die held/released ($die_count clicks)" "$die_p99" "-" "" \
  "$(verdict "$die_count == $kClicks && $die_p99 < 16.7") (max $die_max)"
row "  help page turned ($page_count clicks)" "$page_p99" "-" "" \
  "$(verdict "$page_count == $kClicks && $page_p99 < 16.7") (max $page_max)"
# Only a click sequence that went as planned ends at the menu's EINDE.
row "exit by EINDE after the dialog: status" "$game_status" "-" "0" \
  "$(verdict "$game_status == 0") ($farewell)"
echo
echo "CPU: utime+stime over ${kIdleSeconds} s, in brackets the threads' scheduler run time."
echo "Start: median of $kStartRuns, exec to the frame presented before the first wait."
echo "Click: the release event as the program takes it to the next presented frame."
echo "SIGTERM: $lost_terms of $((2 * kStartRuns + 6)) stops needed a second signal."

# spread: min/median/max of the numbers on stdin, to the given decimals.
spread() {
  sort -g | awk -v d="${1:-2}" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.*f/%.*f/%.*f", d, v[1], d, m, d, v[NR] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3fx", a / b }'; }
column_of() { awk -v c="$1" '{ print $c }'; }

echo
echo "At every size (min/median/max over the repeats; CPU from the threads' scheduler run time):"
row "figure (at scale 1 / 2 / 4 / 9)" "" "" "goal" "result"
declare -A game_cpu_median x_cpu_median
for size in "${kSizes[@]}"; do
  read -r scale geometry <<<"$size"
  tag="size$scale"
  throw_spread=$(column_of 2 <"$work/$tag.throws" | spread 1)
  throw_max_s=$(column_of 2 <"$work/$tag.throws" | sort -g | tail -n1)
  frames_lo=$(column_of 1 <"$work/$tag.throws" | sort -n | head -n1)
  frames_hi=$(column_of 1 <"$work/$tag.throws" | sort -n | tail -n1)
  throws_n=$(wc -l <"$work/$tag.throws")
  row "scale $scale ($geometry): throw, ms ($throws_n)" "$throw_spread" "-" "<= 1.05 x $tones_ms" \
    "$(verdict "$throws_n == $kSizeThrows && $throw_max_s <= 1.05 * $tones_ms && $frames_lo == $kThrowTones && $frames_hi == $kThrowTones") ($(ratio "$throw_max_s" "$tones_ms") max, frames $frames_lo..$frames_hi)"
  game_cpu_median[$scale]=$(column_of 1 <"$work/$tag.cpu" | median)
  x_cpu_median[$scale]=$(column_of 2 <"$work/$tag.cpu" | median)
  row "  game CPU per throw, ms" "$(column_of 1 <"$work/$tag.cpu" | awk '{ print $1 / 1000 }' | spread 2)" "-" "" ""
  row "  X server CPU per throw, ms" "$(column_of 2 <"$work/$tag.cpu" | awk '{ print $1 / 1000 }' | spread 2)" "-" "" ""
  change_p99=$(percentile 99 <"$work/$tag.change")
  row "  full-screen change, click to frame, ms" "$(spread 2 <"$work/$tag.change")" "-" \
    "$([ "$scale" -ge 4 ] && echo "p99 < 16.7 ms")" \
    "$([ "$scale" -ge 4 ] && echo "$(verdict "$change_p99 < 16.7") (p99 $change_p99)" || echo "p99 $change_p99")"
  start_g=$(median <"$work/$tag.game.first")
  start_b=$(median <"$work/$tag.bare.first")
  row "  start to first frame, ms" "$(spread 2 <"$work/$tag.game.first")" "$(spread 2 <"$work/$tag.bare.first")" \
    "<= 1.1x bare" "$(verdict "$start_g <= 1.1 * $start_b") ($(ratio "$start_g" "$start_b") of medians)"
  peak_g=$(cat "$work/$tag.game.peak")
  peak_b=$(median <"$work/$tag.bare.peak")
  row "  peak memory (VmHWM), kB" "$peak_g" "$(spread 0 <"$work/$tag.bare.peak")" "<= bare + 1536" \
    "$(verdict "$peak_g <= $peak_b + 1536") (+$((peak_g - peak_b)) kB)"
done
row "game CPU per throw, scale 9 against 1 (medians)" "${game_cpu_median[9]} us" "${game_cpu_median[1]} us" \
  "<= 1.5x" "$(verdict "${game_cpu_median[9]} <= 1.5 * ${game_cpu_median[1]}") ($(ratio "${game_cpu_median[9]}" "${game_cpu_median[1]}"))"
row "X server CPU per throw, scale 9 against 1" "${x_cpu_median[9]} us" "${x_cpu_median[1]} us" \
  "<= 2x" "$(verdict "${x_cpu_median[9]} <= 2 * ${x_cpu_median[1]}") ($(ratio "${x_cpu_median[9]}" "${x_cpu_median[1]}"))"
echo "Per throw: from just before its click to the answer, the click's own handling included."
! grep -q MISSED "$work/report"
