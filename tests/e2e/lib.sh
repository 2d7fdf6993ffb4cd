# Shared steps of the end-to-end tests. Each test gets a folder of its own
# holding copies of the programs (so Data.ini lands there), a link to the
# data folder beside them, and a home with an empty desktop.
set -euo pipefail

: "${TOBREK_BINARY_DIR:?run through ctest}"
: "${DISPLAY:?the end-to-end tests need an X server; scripts/test starts one}"

E2E_ROOT=$(mktemp -d)
E2E_PIDS=()

# install_programs FOLDER: copies both programs to FOLDER/bin with the data
# folder linked beside it, as an installation lays them out.
install_programs() {
  mkdir -p "$1/bin" "$1/share"
  cp "$TOBREK_BINARY_DIR/bin/Tobrek" "$TOBREK_BINARY_DIR/bin/設定" "$1/bin/"
  ln -s "$TOBREK_BINARY_DIR/share/tobrek" "$1/share/tobrek"
}

E2E_BIN="$E2E_ROOT/app/bin"
install_programs "$E2E_ROOT/app"
mkdir -p "$E2E_ROOT/home/Desktop" "$E2E_ROOT/shots"
export HOME="$E2E_ROOT/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$E2E_ROOT/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
unset TOBREK_WINDOWS_DIR

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  # Processes that are not our children (a game that 設定 started) cannot
  # be waited for; give them a moment to go before their folder does.
  for pid in "${E2E_PIDS[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  # Keep the screenshots of a run for a look afterwards.
  mkdir -p "$TOBREK_BINARY_DIR/screenshots"
  cp "$E2E_ROOT/shots/"*.png "$TOBREK_BINARY_DIR/screenshots/" 2>/dev/null || true
  rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

# An X server resets when its last client leaves and drops the clients
# that connect meanwhile; one idle connection held for the whole test
# keeps it from resetting between two programs.
xdotool sleep 600 &
E2E_PIDS+=("$!")

E2E_SHOTS="$E2E_ROOT/shots"
# A window that just appeared is given a moment to draw itself.
E2E_WINDOW_SETTLE=0.3
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_checks.sh"

# start_program NAME: starts a program from the test's folder; sets PID.
start_program() {
  "$E2E_BIN/$1" > "$E2E_ROOT/$1.log" 2>&1 &
  PID=$!
  E2E_PIDS+=("$PID")
}

# window_size WINDOW: prints "width height" of the client area.
window_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

# window_position WINDOW: prints "x y" of the window on the screen.
window_position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# click WINDOW X Y [BUTTON]: a press and release at client pixel (X, Y).
click() {
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 click "${4:-1}"
  sleep 0.2
}

# window_icon WINDOW: prints "width height opaque-pixels" of the first image
# in the window's icon, or nothing while it has none.
window_icon() {
  xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null |
    awk -F'[=,]' '/^_NET_WM_ICON = / {opaque = 0; for (i = 4; i < 4 + $2 * $3 && i <= NF; i++) if ($i + 0 >= 4278190080) opaque++; print $2 + 0, $3 + 0, opaque}'
}

has_icon() { [ -n "$(window_icon "$1")" ]; }

# expect_icon WINDOW: the window shows an icon of some opaque pixels.
expect_icon() {
  wait_until "an icon on window $1" has_icon "$1"
  local width height opaque
  read -r width height opaque < <(window_icon "$1")
  [ "$width" -ge 16 ] && [ "$height" -ge 16 ] && [ "$opaque" -gt $((width * height / 4)) ] ||
    fail "icon of window $1: $width x $height with $opaque opaque pixels"
}

# running PATH: prints the ids of the processes running the executable PATH.
running() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = "$1" ] && { exe=${exe#/proc/}; echo "${exe%/exe}"; }
  done
  return 0
}

# wait_started PATH: waits for a process that runs PATH and was not started
# by start_program (the game that 設定 starts); sets PID and ends it at exit.
wait_started() {
  for _ in $(seq 50); do
    PID=$(running "$1" | head -n 1)
    [ -n "$PID" ] && { E2E_PIDS+=("$PID"); return 0; }
    sleep 0.1
  done
  fail "$1 was not started"
}

# settings_bytes LINE...: the stored form of a settings record.
source "$(dirname "${BASH_SOURCE[0]}")/../support/settings_bytes.sh"

# write_settings WIDTH HEIGHT HINTS TIME MINES STYLE LAUNCH MUTE: Data.ini
# beside the programs.
write_settings() {
  settings_bytes "$@" > "$E2E_BIN/Data.ini"
}

# own_x_server: a 1920 x 1080 X server of the test's own, for what must not
# reach the other tests' server (a window manager, screen settings); it
# becomes DISPLAY.
own_x_server() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$E2E_ROOT/display" 2> "$E2E_ROOT/xvfb.log" &
  E2E_PIDS+=("$!")
  wait_until "the X server" test -s "$E2E_ROOT/display"
  export DISPLAY=":$(cat "$E2E_ROOT/display")"
  xdotool sleep 600 &
  E2E_PIDS+=("$!")
}
