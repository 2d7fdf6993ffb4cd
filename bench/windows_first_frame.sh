#!/usr/bin/env bash
# Tobrek.exe's first frame under Wine next to a bare Win32 window that
# paints black, as an outside witness sees them: bench/windows' witness
# starts each program, finds its window on the X server by its caption and
# reads its pixels until they have settled; the first frame is the first
# time they were as they settled.
#
#   bench/windows_first_frame.sh [build-windows] [runs] [older Tobrek.exe...]
#
# build-windows defaults to the one beside this folder (scripts/windows
# builds it, bench/windows' bare window included); the witness comes from
# $WITNESS, by default build-bench's (the Linux bench build). runs
# (default 11, or $RUNS) rounds, in each of which every case starts once,
# one case further on each round; each figure is the median of its runs,
# each ratio the median of the rounds' ratios. Older copies of Tobrek.exe
# given after the runs are measured in the same rounds. The game starts
# with no Data.ini (the default board, sound on) and the system's sounds
# in the Windows folder, as the end-to-end tests have them. Wine runs in a
# prefix of its own under the build folder ($TOBREK_WINE_ROOT), with one
# server kept for the whole run; the X server is $DISPLAY's, or an Xvfb of
# its own.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-windows}" && pwd)
runs=${2:-${RUNS:-11}}
older=("${@:3}")
witness=${WITNESS:-$here/../build-bench/bench/x_frame_witness}
bare="$build/bench/bare_window_win32.exe"
for program in "$witness" "$bare" "$build/bin/Tobrek.exe" "${older[@]}"; do
  [ -e "$program" ] || { echo "windows_first_frame: $program is missing" >&2; exit 1; }
done
settle_ms=${SETTLE_MS:-1500}
gap=${GAP:-0.3}

source "$here/bench_lib.sh"
start_bench windows_first_frame

export TOBREK_WINE_ROOT=${TOBREK_WINE_ROOT:-$build/wine-bench}
source "$here/../tests/win32/wine_env.sh"
wine_ensure_prefix
media="$WINEPREFIX/drive_c/windows/Media"
[ -f "$media/tada.wav" ] || "$build/host-tools/tobrek_media_generator" --media-dir "$media"
wineserver -k 2>/dev/null || true
wineserver -w
wine_do wineserver -p >/dev/null 2>&1 </dev/null
trap 'wineserver -k 2>/dev/null || true; if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi; rm -rf "$root"' EXIT

# The cases: name, caption, program. Each game runs from a folder of its own.
cases=("bare|bare|$bare")
game_case() {
  mkdir -p "$root/$1"
  cp "$2" "$root/$1/Tobrek.exe"
  cases+=("$1|ゲームスタート|$root/$1/Tobrek.exe")
}
game_case tobrek "$build/bin/Tobrek.exe"
for ((k = 0; k < ${#older[@]}; k++)); do game_case "tobrek_older$((k + 1))" "${older[k]}"; done

run_case() {
  local name title program ms
  IFS='|' read -r name title program <<<"$1"
  ms=$(cd "$(dirname "$program")" && wine_do "$witness" "$title" "$settle_ms" -- wine "$program" 2>/dev/null) || true
  sleep "$gap"
  if [ -z "$ms" ] || [ "$ms" = none ]; then
    echo "windows_first_frame: $name showed no frame" >&2
    echo nan
  else
    echo "$ms"
  fi
}

# One start of each to warm the caches, then the rounds.
for c in "${cases[@]}"; do run_case "$c" >/dev/null; done
declare -A times
for ((round = 0; round < runs; round++)); do
  for ((k = 0; k < ${#cases[@]}; k++)); do
    c=${cases[(round + k) % ${#cases[@]}]}
    times[${c%%|*},$round]=$(run_case "$c")
  done
done

printf '%-16s %10s %12s %6s\n' case first-ms ratio-to-bare runs
for c in "${cases[@]}"; do
  name=${c%%|*}
  ms=$(for ((r = 0; r < runs; r++)); do echo "${times[$name,$r]}"; done | median)
  ratio=$(for ((r = 0; r < runs; r++)); do
    awk -v a="${times[$name,$r]}" -v b="${times[bare,$r]}" 'BEGIN {if (a == "nan" || b == "nan") print "nan"; else print a / b}'
  done | median)
  printf '%-16s %10.1f %12.2f %6d\n' "$name" "$ms" "$ratio" "$runs"
done
echo "(aim: Tobrek.exe <= 1.25 x the bare window)"
