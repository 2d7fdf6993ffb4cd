# Shared by the start-up benchmarks (sourced): a scratch folder, an X
# server, a home with an empty desktop, copies of the programs with a
# Data.ini of their own beside them, and the median of their figures.

# start_bench NAME: sets root (removed at exit) and the environment; uses
# the X server in $DISPLAY, or starts an Xvfb of its own.
start_bench() {
  root=$(mktemp -d)
  xvfb_pid=""
  trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null; fi; rm -rf "$root"' EXIT
  if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.05; done
    [ -s "$root/display" ] || { echo "$1: Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -n1 "$root/display")"
    export DISPLAY
  fi
  mkdir -p "$root/home/Desktop" "$root/runtime" "$root/out"
  chmod 700 "$root/runtime"
  export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_RUNTIME_DIR="$root/runtime"
  export QT_QPA_PLATFORM=xcb
  unset TOBREK_WINDOWS_DIR SDL_AUDIODRIVER SDL_DISKAUDIOFILE TOBREK_FIRST_FRAME_REPORT TOBREK_QUIT_AFTER_FIRST_FRAME
}

# write_data_ini FOLDER MUTE: Data.ini in its stored form: each
# character's 16-bit complement as four hex digits, the digit string
# reversed, as UTF-16LE.
write_data_ini() {
  local plain=$'16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n'"$2" digits="" group code i
  for ((i = 0; i < ${#plain}; i++)); do
    printf -v code '%d' "'${plain:i:1}"
    printf -v group '%04X' $((0xFFFF - code))
    digits+=$group
  done
  local reversed=""
  for ((i = ${#digits} - 1; i >= 0; i--)); do reversed+=${digits:i:1}; done
  printf '%s' "$reversed" | iconv -f ASCII -t UTF-16LE >"$1/Data.ini"
}

# copy_programs BUILD FOLDER MUTE: the programs of BUILD in FOLDER/bin with
# the data folder linked in and a Data.ini with that mute setting, and a
# home of their own in FOLDER/home: programs in other folders that shared
# a desktop would each rewrite the launchers on it (and wait for the disk)
# on every start that follows another's.
copy_programs() {
  mkdir -p "$2/bin" "$2/share" "$2/home/Desktop"
  cp "$1/bin/Tobrek" "$2/bin/"
  [ ! -e "$1/bin/設定" ] || cp "$1/bin/設定" "$2/bin/"
  ln -s "$1/share/tobrek" "$2/share/tobrek"
  write_data_ini "$2/bin" "$3"
}

# median: of the numbers on standard input, "nan" (a run that gave no
# figure) left out; "nan" when there are none.
median() { sort -g | awk '$1 != "nan" {v[++n] = $1} END {if (n == 0) print "nan"; else if (n % 2) print v[(n + 1) / 2]; else print (v[n / 2] + v[n / 2 + 1]) / 2}'; }
