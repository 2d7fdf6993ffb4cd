#!/usr/bin/env bash
# Time from process start to the first frame, and peak memory (max RSS), of
# the real programs next to a bare Qt window, each start seen twice: by the
# program's own probe and by an outside witness.
#
#   bench/first_frame.sh [build-dir] [runs]
#
# build-dir defaults to build-bench beside this folder (configure it with
# -DCMAKE_BUILD_TYPE=Release and build the default target); runs (default
# 15, or $RUNS) is how often each case starts. The music case keeps the
# game playing for $MUSIC_SECONDS (default 3) and runs $MUSIC_RUNS (default
# 5) times. Starts are $GAP seconds apart (default 0.3): a start right
# after another program quit runs some 10 ms slower. Uses the X server in
# $DISPLAY, or starts its own Xvfb when there is none. bare_text is the bare
# window writing one line of Japanese: the share of the first text (font
# database, CJK face).
#
# $COMPARE="label=build-dir ..." adds the game (muted) and 設定 of other
# builds to the same interleaved rounds, as tobrek_mute@label and
# settings@label: the figures before and after a change, from one run.
# $ONLY="case ..." runs only the cases named; $PRIORITY (a nice value)
# raises the starts' priority and our X server's.
#
# The first frame is when the window's pixels are complete:
# - the probe: with TOBREK_FIRST_FRAME_REPORT set, the program appends the
#   milliseconds since TOBREK_LAUNCH_NS to that file once its first paint
#   has been flushed and drawn by the X server; TOBREK_QUIT_AFTER_FIRST_FRAME
#   quits it that many ms later;
# - the witness (bench's first_frame_witness) starts the program, follows
#   its window with XDamage and reads its pixels after every change until
#   they equal the settled look, which it took from one longer start of
#   the same case before the rounds.
# The program stays $LINGER_MS (default 100) after its first frame, so
# that the witness can read the pixels before the window goes; peak memory
# includes what the program does in that time.
#
# Each figure is the median of its runs; a ratio is the median of the
# ratios within each round. $KEEP, when set, names a folder that keeps
# every start's figures (round, probe ms, witness ms, peak kB) and looks.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
runs=${2:-${RUNS:-15}}
music_runs=${MUSIC_RUNS:-5}
music_ms=$(( ${MUSIC_SECONDS:-3} * 1000 ))
linger_ms=${LINGER_MS:-100}
gap=${GAP:-0.3}

bare="$build/bench/bare_window"
witness="$build/bench/first_frame_witness"
for program in "$bare" "$witness" "$build/bin/Tobrek" "$build/bin/設定"; do
  [ -x "$program" ] || { echo "first_frame: $program is missing; build $build first" >&2; exit 1; }
done
declare -A compared
for pair in ${COMPARE:-}; do
  label=${pair%%=*}
  compared[$label]=$(cd "${pair#*=}" && pwd)
done

source "$here/bench_lib.sh"
start_bench first_frame

# Other work on the machine spreads the figures less when the starts and
# our own X server run at a raised priority ($PRIORITY, a nice value;
# root may raise it).
raised=()
if [ -n "${PRIORITY:-}" ]; then
  raised=(nice -n "$PRIORITY")
  [ -z "$xvfb_pid" ] || renice -n "$PRIORITY" -p "$xvfb_pid" >/dev/null
fi

# Two copies of the programs (Data.ini lies beside them), each with the
# data folder linked in; one muted copy of each compared build.
copy_programs "$build" "$root/mute" 1
copy_programs "$build" "$root/sound" 0
for label in "${!compared[@]}"; do copy_programs "${compared[$label]}" "$root/mute@$label" 1; done

# The cases: name, quit delay (ms), program (and its one argument), then
# NAME=VALUE settings.
cases=(
  "bare|$linger_ms|$bare"
  "bare_text|$linger_ms|$bare --text"
  "tobrek_mute|$linger_ms|$root/mute/bin/Tobrek"
  "tobrek_mute_disk|$linger_ms|$root/mute/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/mute.raw"
  "tobrek_sound_disk|$linger_ms|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/disk.raw"
  "tobrek_sound_nodevice|$linger_ms|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=none-such"
  "tobrek_sound_default|$linger_ms|$root/sound/bin/Tobrek"
  "settings|$linger_ms|$root/mute/bin/設定"
)
# $ONLY="name ...", when set, keeps only those of the cases above.
if [ -n "${ONLY:-}" ]; then
  kept=()
  for c in "${cases[@]}"; do [[ " $ONLY " == *" ${c%%|*} "* ]] && kept+=("$c"); done
  cases=("${kept[@]}")
fi
for label in "${!compared[@]}"; do
  cases+=("tobrek_mute@$label|$linger_ms|$root/mute@$label/bin/Tobrek" "settings@$label|$linger_ms|$root/mute@$label/bin/設定")
done
music_case="tobrek_music|$music_ms|$root/sound/bin/Tobrek|SDL_AUDIODRIVER=disk|SDL_DISKAUDIOFILE=$root/out/music.raw"

# run_case CASE ROUND [capture]: one start of one case, through the
# witness. Appends "round probe-ms witness-ms peak-kB" to out/<name>.runs,
# or with capture keeps the settled look in out/<name>.ppm.
run_case() {
  local name delay program argument settings
  IFS='|' read -r name delay program settings <<<"$1"
  read -r program argument <<<"$program"
  local report="$root/out/report" look="$root/out/$name.ppm" seen
  rm -f "$report"
  local mode=(--look "$look")
  [ "${3:-}" != capture ] || { mode=(--capture "$look"); delay=1500; }
  seen=$(
    IFS='|'
    # A copy of the programs starts in its own home (see copy_programs).
    if [[ $program == "$root"/*/bin/* ]]; then
      HOME="${program%/bin/*}/home"
      export HOME XDG_CONFIG_HOME="$HOME/.config"
    fi
    for setting in $settings; do export "${setting?}"; done
    export TOBREK_FIRST_FRAME_REPORT="$report" TOBREK_QUIT_AFTER_FIRST_FRAME="$delay"
    "${raised[@]}" "$witness" "${mode[@]}" -- "$program" ${argument:+"$argument"} 2>/dev/null
  ) || true
  sleep "$gap"
  [ "${3:-}" != capture ] || { [ -s "$look" ] || echo "first_frame: $name showed nothing to keep" >&2; return; }
  local frame peak
  frame=$(sed -n 's/.*frame_ms=\([^ ]*\).*/\1/p' <<<"$seen")
  peak=$(sed -n 's/.*peak_kb=\([^ ]*\).*/\1/p' <<<"$seen")
  if [ -s "$report" ] && [ -n "$frame" ]; then
    echo "$2 $(head -n1 "$report") $frame $peak" >>"$root/out/$name.runs"
  else
    echo "first_frame: $name reported no frame" >&2
  fi
}

# One longer start of each case shows its settled look (and warms the
# caches); then the rounds, the cases taking turns so that a busy moment of
# the machine spreads over all of them.
for c in "${cases[@]}" "$music_case"; do run_case "$c" 0 capture; done
# Each round takes the cases in an order of its own: a start costs or
# gains a few milliseconds by its place in the round and by the case that
# ran just before it, and so no case keeps a place or a neighbour.
for ((round = 0; round < runs; round++)); do
  order=$(seq 0 $((${#cases[@]} - 1)) | awk -v seed="$round" 'BEGIN {srand(seed)} {print rand(), $1}' | sort -g | cut -d' ' -f2)
  for k in $order; do run_case "${cases[k]}" "$round"; done
  if [ "$round" -lt "$music_runs" ]; then run_case "$music_case" "$round"; fi
done

if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp "$root"/out/*.runs "$root"/out/*.ppm "$KEEP/"; fi

column_median() { [ -s "$root/out/$1.runs" ] && awk -v c="$2" '{print $c}' "$root/out/$1.runs" | median || echo nan; }

printf '%-24s %9s %9s %10s %10s %8s %5s\n' case probe-ms witness-ms "probe-wit" "max|p-w|" peak-MB runs
for c in "${cases[@]}" "$music_case"; do
  name=${c%%|*}
  [ -s "$root/out/$name.runs" ] || { printf '%-24s %9s\n' "$name" "no data"; continue; }
  printf '%-24s %9.1f %9.1f %10.2f %10.2f %8.1f %5d\n' "$name" "$(column_median "$name" 2)" "$(column_median "$name" 3)" \
    "$(awk '{print $2 - $3}' "$root/out/$name.runs" | median)" \
    "$(awk '{d = $2 - $3; print d < 0 ? -d : d}' "$root/out/$name.runs" | sort -g | tail -n1)" \
    "$(awk -v k="$(column_median "$name" 4)" 'BEGIN {print k / 1024}')" "$(wc -l <"$root/out/$name.runs")"
done

# ratio A B COLUMN: the median over the rounds of A's figure over B's in
# the same round (column 2 the probe, 3 the witness).
ratio() {
  [ -s "$root/out/$1.runs" ] && [ -s "$root/out/$2.runs" ] || { echo nan; return; }
  awk -v c="$3" 'NR == FNR {b[$1] = $c; next} ($1 in b) && b[$1] > 0 && $c != "nan" {print $c / b[$1]}' \
    "$root/out/$2.runs" "$root/out/$1.runs" | median | xargs printf '%.2f'
}
both() { echo "$(ratio "$1" "$2" 2) probe, $(ratio "$1" "$2" 3) witness"; }
echo
echo "Tobrek mute / bare text     $(both tobrek_mute bare_text)   (aim <= 0.95)"
echo "設定 / bare text            $(both settings bare_text)   (aim <= 1.05)"
echo "bare text / bare            $(both bare_text bare)"
echo "Tobrek mute / bare          $(both tobrek_mute bare)"
echo "設定 / bare                 $(both settings bare)"
echo "Tobrek mute disk / mute     $(both tobrek_mute_disk tobrek_mute)"
echo "Tobrek sound disk / bare    $(both tobrek_sound_disk bare)"
echo "Tobrek music / bare         $(both tobrek_music bare)"
echo "Tobrek sound no dev / mute  $(both tobrek_sound_nodevice tobrek_mute)"
echo "Tobrek sound default / mute $(both tobrek_sound_default tobrek_mute)"
for label in "${!compared[@]}"; do
  echo "Tobrek mute / @$label $(both tobrek_mute "tobrek_mute@$label")"
  echo "設定 / @$label        $(both settings "settings@$label")"
  for program in tobrek_mute settings; do
    if cmp -s "$root/out/$program.ppm" "$root/out/$program@$label.ppm"; then same="the same pixels"; else same="OTHER PIXELS"; fi
    echo "  $program and $program@$label settled to $same"
  done
done
mb() { awk -v k="$(column_median "$1" 4)" 'BEGIN {printf "%.1f", k / 1024}'; }
echo "peak MB mute $(mb tobrek_mute) (aim <= 36), mute with a device $(mb tobrek_mute_disk);" \
  "with music $(mb tobrek_music) (aim <= 52)"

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
