#!/usr/bin/env bash
# Time from process start to the first frame shown, and peak memory (max
# RSS), of the real programs next to a bare Qt window that paints black.
#
#   bench/first_frame.sh [build-dir] [runs]
#
# build-dir defaults to build-bench beside this folder (configure it with
# -DCMAKE_BUILD_TYPE=Release and build the default target); runs (default
# 15, or $RUNS) is how often each case starts. The music case keeps the
# game playing for $MUSIC_SECONDS (default 3) and runs $MUSIC_RUNS (default
# 5) times. Every figure is the median of its runs. Starts are $GAP
# seconds apart (default 0.3): a start right after another program quit
# runs some 10 ms slower. Uses the X server in $DISPLAY, or starts its own
# Xvfb when there is none. bare_text is the bare window writing one line
# of Japanese: the share of the first text (font database, CJK face).
#
# The first frame is reported by the programs themselves: with
# TOBREK_FIRST_FRAME_REPORT set, the first paint of a window appends the
# milliseconds since TOBREK_LAUNCH_NS (taken here just before the exec) to
# that file, and TOBREK_QUIT_AFTER_FIRST_FRAME quits that many ms later.
# Peak memory comes from /usr/bin/time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
runs=${2:-${RUNS:-15}}
music_runs=${MUSIC_RUNS:-5}
music_ms=$(( ${MUSIC_SECONDS:-3} * 1000 ))
gap=${GAP:-0.3}

bare="$build/bench/bare_window"
for program in "$bare" "$build/bin/Tobrek" "$build/bin/設定"; do
  [ -x "$program" ] || { echo "first_frame: $program is missing; build $build first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "first_frame: /usr/bin/time is missing (package time)" >&2; exit 1; }

source "$here/bench_lib.sh"
start_bench first_frame

# Two copies of the programs (Data.ini lies beside them), each with the
# data folder linked in.
copy_programs "$build" "$root/mute" 1
copy_programs "$build" "$root/sound" 0

# The cases: name, quit delay (ms), program (and its one argument), then
# NAME=VALUE settings.
cases=(
  "bare|0|$bare"
  "bare_text|0|$bare --text"
  "tobrek_mute|0|$root/mute/bin/Tobrek"
  "tobrek_mute_disk|0|$root/mute/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/mute.raw"
  "tobrek_sound_disk|0|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/disk.raw"
  "tobrek_sound_nodevice|0|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=none-such"
  "tobrek_sound_default|0|$root/sound/bin/Tobrek"
  "settings|0|$root/mute/bin/設定"
)
music_case="tobrek_music|$music_ms|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/music.raw"

# One start of one case; appends its figures to out/<name>.ms and .kb.
run_case() {
  local name delay program argument settings
  IFS='|' read -r name delay program settings <<<"$1"
  read -r program argument <<<"$program"
  local report="$root/out/report" memory="$root/out/memory"
  rm -f "$report" "$memory"
  (
    IFS='|'
    for setting in $settings; do export "${setting?}"; done
    export TOBREK_FIRST_FRAME_REPORT="$report" TOBREK_QUIT_AFTER_FIRST_FRAME="$delay"
    now=$EPOCHREALTIME
    export TOBREK_LAUNCH_NS="${now/./}000"
    exec /usr/bin/time -f %M -o "$memory" "$program" ${argument:+"$argument"} >/dev/null 2>&1
  ) &
  local pid=$! waited=0
  # A program that never paints is stopped after 20 s.
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 400 ]; do sleep 0.05; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    local children=()
    read -ra children <"/proc/$pid/task/$pid/children" || true
    [ ${#children[@]} -eq 0 ] || kill "${children[@]}" 2>/dev/null || true
    echo "first_frame: $name did not quit" >&2
  fi
  wait "$pid" 2>/dev/null || true
  sleep "$gap"
  if [ -s "$report" ] && [ -s "$memory" ]; then
    head -n1 "$report" >>"$root/out/$name.ms"
    tail -n1 "$memory" >>"$root/out/$name.kb"
  else
    echo "first_frame: $name reported no frame" >&2
  fi
}

median() { sort -n "$1" | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One start of each to warm the caches, then the rounds, the cases taking
# turns so that a busy moment of the machine spreads over all of them.
for c in "${cases[@]}"; do run_case "$c"; done
rm -f "$root"/out/*.ms "$root"/out/*.kb
# Each round starts one case further on: a case's place in the round
# costs or gains it a few milliseconds, and so every case takes every place.
for ((round = 0; round < runs; round++)); do
  for ((k = 0; k < ${#cases[@]}; k++)); do run_case "${cases[(round + k) % ${#cases[@]}]}"; done
  if [ "$round" -lt "$music_runs" ]; then run_case "$music_case"; fi
done

declare -A ms kb
printf '%-24s %10s %10s %8s\n' case first-ms peak-MB runs
for c in "${cases[@]}" "$music_case"; do
  name=${c%%|*}
  [ -s "$root/out/$name.ms" ] || { printf '%-24s %10s\n' "$name" "no data"; continue; }
  ms[$name]=$(median "$root/out/$name.ms")
  kb[$name]=$(median "$root/out/$name.kb")
  printf '%-24s %10.1f %10.1f %8d\n' "$name" "${ms[$name]}" "$(awk -v k="${kb[$name]}" 'BEGIN {print k / 1024}')" \
    "$(wc -l <"$root/out/$name.ms")"
done

ratio() { awk -v a="${ms[$1]:-nan}" -v b="${ms[$2]:-nan}" 'BEGIN {printf "%.2f", a / b}'; }
echo
echo "Tobrek mute / bare          $(ratio tobrek_mute bare)   (aim <= 1.40)"
echo "Tobrek mute disk / mute     $(ratio tobrek_mute_disk tobrek_mute)"
echo "Tobrek sound disk / bare    $(ratio tobrek_sound_disk bare)   (aim <= 1.40)"
echo "Tobrek music / bare         $(ratio tobrek_music bare)   (aim <= 1.40)"
echo "Tobrek sound no dev / mute  $(ratio tobrek_sound_nodevice tobrek_mute)"
echo "Tobrek sound default / mute $(ratio tobrek_sound_default tobrek_mute)"
echo "設定 / bare                 $(ratio settings bare)   (aim <= 1.40)"
echo "bare text / bare            $(ratio bare_text bare)"
echo "Tobrek mute / bare text     $(ratio tobrek_mute bare_text)"
echo "設定 / bare text            $(ratio settings bare_text)"
mb() { awk -v k="${kb[$1]:-0}" 'BEGIN {printf "%.1f", k / 1024}'; }
echo "peak MB mute $(mb tobrek_mute) (aim <= 36), mute with a device $(mb tobrek_mute_disk);" \
  "with music $(mb tobrek_music) (aim <= 55)"

# Idle CPU of the muted game: clock ticks it spends between one and three
# seconds after its first frame, while nothing is being played or clicked.
idle_ticks() {
  local report="$root/out/idle_report"
  rm -f "$report"
  (
    export TOBREK_FIRST_FRAME_REPORT="$report" TOBREK_QUIT_AFTER_FIRST_FRAME=4000
    exec "$root/mute/bin/Tobrek" >/dev/null 2>&1
  ) &
  local pid=$! waited=0
  while [ ! -s "$report" ] && [ "$waited" -lt 200 ]; do sleep 0.05; waited=$((waited + 1)); done
  sleep 1
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo nan)
  sleep 2
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo nan)
  wait "$pid" 2>/dev/null || true
  awk -v a="$before" -v b="$after" 'BEGIN {print b - a}'
}
echo "idle CPU muted: $(idle_ticks) ticks of $(getconf CLK_TCK)/s over 2 s (aim 0)"

# The cost of a click on the largest board, measured in the process.
if [ -x "$build/bench/tobrek_bench" ]; then
  echo
  "$build/bench/tobrek_bench" --benchmark_filter='BM_MarkOneCell|BM_DragPressedLook' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ {printf "%-34s %10s %s\n", $1, $2, $3}'
  echo "(a right press shown, aim <= 200 us)"
fi
