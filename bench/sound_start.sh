#!/usr/bin/env bash
# What sound costs the game at its start and while it idles: exec to main,
# the first frame, the shared libraries mapped (and whether SDL is among
# them), resident memory 1 s after the first frame and its peak by 3 s,
# threads, and CPU from 1 to 3 s after the first frame, for a muted game
# and for one with music on SDL's disk driver.
#
#   bench/sound_start.sh [build-dir...]
#
# Each build-dir (default: build-bench beside this folder, configured with
# -DCMAKE_BUILD_TYPE=Release) is measured in turn; give an older build as
# well to compare. $RUNS (default 9) starts of each case, the figures are
# medians. Exec to main is timed by bench's main_clock_probe, preloaded,
# taken from the first build. Uses the X server in $DISPLAY, or an Xvfb of
# its own.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-9}
builds=()
for build in "${@:-$here/../build-bench}"; do builds+=("$(cd "$build" && pwd)"); done
probe="${builds[0]}/bench/main_clock_probe.so"
[ -e "$probe" ] || { echo "sound_start: $probe is missing; build ${builds[0]} first" >&2; exit 1; }

source "$here/bench_lib.sh"
start_bench sound_start

# cpu_ns PID: CPU time of all the process's threads so far, in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns + 0}'; }

# run_once KEY PROGRAM [NAME=VALUE...]: one start; appends a line of
# figures to out/KEY.
run_once() {
  local name=$1 program=$2
  shift 2
  local frame="$root/out/frame" main="$root/out/main"
  rm -f "$frame" "$main"
  (
    # Each copy of the programs starts in its own home (see copy_programs).
    export HOME="${program%/bin/*}/home" XDG_CONFIG_HOME="${program%/bin/*}/home/.config"
    for setting in "$@"; do export "${setting?}"; done
    export TOBREK_FIRST_FRAME_REPORT="$frame" TOBREK_MAIN_REPORT="$main" TOBREK_QUIT_AFTER_FIRST_FRAME=3500
    export LD_PRELOAD="$probe"
    now=$EPOCHREALTIME
    export TOBREK_LAUNCH_NS="${now/./}000"
    exec "$program" >/dev/null 2>&1
  ) &
  local pid=$!
  for _ in $(seq 400); do [ -s "$frame" ] && break; sleep 0.05; done
  if [ ! -s "$frame" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "sound_start: $name showed no frame" >&2
    return
  fi
  sleep 1  # the sound thread's start and the music's load are over
  local libraries sdl rss threads before after peak
  libraries=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u | wc -l)
  sdl=$(grep -c libSDL2 "/proc/$pid/maps" || true)
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  threads=$(ls "/proc/$pid/task" | wc -l)
  before=$(cpu_ns "$pid")
  sleep 2
  after=$(cpu_ns "$pid")
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  wait "$pid" 2>/dev/null || true
  echo "$(head -n1 "$main") $(head -n1 "$frame") $libraries $((sdl > 0)) $rss $threads $((after - before)) $peak" \
    >>"$root/out/$name"
  sleep 0.3
}

# The cases of every build take turns, so that a busy moment of the
# machine spreads over all of them.
cases=()
labels=()
for ((b = 0; b < ${#builds[@]}; b++)); do
  label=$(basename "$(dirname "${builds[b]}")")/$(basename "${builds[b]}")
  copy_programs "${builds[b]}" "$root/$b/mute" 1
  copy_programs "${builds[b]}" "$root/$b/sound" 0
  cases+=("$root/$b/mute/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/mute.raw")
  labels+=("$label mute")
  cases+=("$root/$b/sound/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/music.raw")
  labels+=("$label music")
done
for ((round = 0; round < runs; round++)); do
  for ((k = 0; k < ${#cases[@]}; k++)); do
    IFS='|' read -ra fields <<<"${cases[k]}"
    run_once "case$k" "${fields[@]}"
  done
done

printf '%-40s %8s %8s %5s %4s %8s %8s %7s %7s\n' case main-ms frame-ms libs sdl rss-MB peak-MB threads cpu-%
for ((k = 0; k < ${#cases[@]}; k++)); do
  out="$root/out/case$k"
  [ -s "$out" ] || { printf '%-40s no data\n' "${labels[k]}"; continue; }
  column() { awk -v c="$1" '{print $c}' "$out" | median; }
  printf '%-40s %8.1f %8.1f %5d %4d %8.1f %8.1f %7d %7.3f\n' "${labels[k]}" "$(column 1)" "$(column 2)" \
    "$(column 3)" "$(column 4)" "$(awk -v k="$(column 5)" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(column 8)" 'BEGIN {print k / 1024}')" "$(column 6)" \
    "$(awk -v ns="$(column 7)" 'BEGIN {print ns / 2e9 * 100}')"
done
