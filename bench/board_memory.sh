#!/usr/bin/env bash
# Peak memory (max RSS) of the real game on boards of several sizes: the
# default 16 x 16, 58 x 31 (the largest board 設定 offers on a 1080p
# screen) and 256 x 256 (the largest a hand-edited Data.ini may ask for,
# an 8,256-pixel window), at 100 % and at 150 %.
#
#   bench/board_memory.sh [build-dir] [runs]
#
# build-dir defaults to build-bench beside this folder (configure it with
# -DCMAKE_BUILD_TYPE=Release and build the default target); runs (default
# 3, or $RUNS) is how often each case starts; the figure is their median.
# Each case is measured twice:
# - idle: the game starts, shows its first frame and stays $IDLE_MS
#   (default 1000) before it quits;
# - played: with one peek allowed, a click uncovers a cell, the hint
#   button peeks at the mines for its half second, and the window is
#   covered and shown again, so that everything is painted anew.
# $COMPARE="label=build-dir ..." measures other builds' games in the same
# rounds, as <case>@label. The X server is an Xvfb of our own, its screen
# large enough for the largest window, so that every click lands.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
runs=${2:-${RUNS:-3}}
idle_ms=${IDLE_MS:-1000}
[ -x "$build/bin/Tobrek" ] || { echo "board_memory: $build/bin/Tobrek is missing; build $build first" >&2; exit 1; }
# Each build measured: its label ("" for build-dir's own) and its folder.
labels=("") dirs=("$build")
for pair in ${COMPARE:-}; do
  labels+=("@${pair%%=*}")
  dirs+=("$(cd "${pair#*=}" && pwd)")
done

# Our own X server with room for 256 x 256 at 150 % (12,384 pixels a side).
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 12600x12600x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
own_xvfb=$!
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || { echo "board_memory: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"
rm -f "$display_file"

source "$here/bench_lib.sh"
source "$here/../tests/support/settings_bytes.sh"
start_bench board_memory
trap 'kill "$own_xvfb" 2>/dev/null && wait "$own_xvfb" 2>/dev/null; rm -rf "$root"' EXIT

# The boards: name, width, height, scale.
boards=(
  "16x16|16|16|1"
  "58x31|58|31|1"
  "256x256|256|256|1"
  "58x31_150|58|31|1.5"
  "256x256_150|256|256|1.5"
)

# A muted copy of each build's game per board, with one peek allowed.
for k in "${!labels[@]}"; do
  for b in "${boards[@]}"; do
    IFS='|' read -r name width height _ <<<"$b"
    folder="$root/$name${labels[k]}"
    copy_programs "${dirs[k]}" "$folder" 1
    settings_bytes "$width" "$height" -1 0 1/5 1 1 1 >"$folder/bin/Data.ini"
  done
done

# The game's window, once it has shown its first frame.
game_window() {
  local pid=$1 window=""
  for _ in $(seq 400); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    sleep 0.05
  done
  echo "$window"
}

# play PID SCALE HEIGHT: a click on the first cell, the hint's peek, then
# the window hidden and shown again.
play() {
  local window
  window=$(game_window "$1")
  [ -n "$window" ] || return 0
  at() { awk -v v="$1" -v s="$2" 'BEGIN {printf "%d", v * s}'; }
  xdotool mousemove --window "$window" "$(at 48 "$2")" "$(at 48 "$2")" click 1
  sleep 0.3
  xdotool mousemove --window "$window" "$(at 20 "$2")" "$(at $((32 * $3 + 64 - 15)) "$2")" click 1
  sleep 1
  xdotool windowunmap --sync "$window" windowmap --sync "$window"
  sleep 0.5
}

# run_case BOARD LABEL MODE: one start; appends its peak kB to out/<name>.runs.
run_case() {
  local name width height scale
  IFS='|' read -r name width height scale <<<"$1"
  local folder="$root/$name$2" report="$root/out/report" peak="$root/out/peak"
  rm -f "$report" "$peak"
  local quit=$idle_ms
  [ "$3" = idle ] || quit=60000
  (
    export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config"
    export QT_SCALE_FACTOR="$scale" TOBREK_FIRST_FRAME_REPORT="$report" TOBREK_QUIT_AFTER_FIRST_FRAME="$quit"
    exec /usr/bin/time -f %M -o "$peak" "$folder/bin/Tobrek" >/dev/null 2>&1
  ) &
  local timer=$!
  if [ "$3" = played ]; then
    for _ in $(seq 400); do [ -s "$report" ] && break; sleep 0.05; done
    play "$(pgrep -P "$timer" -x Tobrek || true)" "$scale" "$height"
    pkill -TERM -P "$timer" -x Tobrek 2>/dev/null || true
  fi
  wait "$timer" 2>/dev/null || true
  if [ -s "$report" ] && [ -s "$peak" ]; then
    tail -n1 "$peak" >>"$root/out/$name$2_$3.runs"
  else
    echo "board_memory: $name$2 ($3) showed no frame" >&2
  fi
}

for ((round = 0; round < runs; round++)); do
  for b in "${boards[@]}"; do
    for label in "${labels[@]}"; do
      for mode in idle played; do run_case "$b" "$label" "$mode"; done
    done
  done
done

mb() { [ -s "$root/out/$1.runs" ] && median <"$root/out/$1.runs" | awk '{printf "%.1f", $1 / 1024}' || echo nan; }

printf '%-20s %12s %12s %13s\n' board idle-MB played-MB window-MB
for b in "${boards[@]}"; do
  IFS='|' read -r name width height scale <<<"$b"
  # The window's own pixels at that scale: what the window system keeps.
  window=$(awk -v w="$width" -v h="$height" -v s="$scale" \
    'BEGIN {x = int((32 * w + 64) * s + 0.5); y = int((32 * h + 64) * s + 0.5); printf "%.1f", x * y * 4 / 1048576}')
  for label in "${labels[@]}"; do
    printf '%-20s %12s %12s %13s\n' "$name$label" "$(mb "$name${label}_idle")" "$(mb "$name${label}_played")" "$window"
  done
done
echo "(aim: the window's pixels plus 40 MB at the most; 256x256 under 350 MB, 58x31 under 40 MB)"
