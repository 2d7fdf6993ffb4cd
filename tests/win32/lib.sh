# Shared steps of the end-to-end tests of the Windows programs: each test
# gets a folder of its own, runs the .exe files under Wine in the build's
# test bed, and reads what the X server shows.
set -euo pipefail

: "${TOBREK_BINARY_DIR:?run through ctest}"
: "${TOBREK_WINE_ROOT:?run through ctest}"
: "${DISPLAY:?the end-to-end tests need an X server; scripts/test starts one}"
# The prefix is made by the wine.server.start fixture every test requires.
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"

E2E_ROOT=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2> /dev/null || true; done
  mkdir -p "$TOBREK_BINARY_DIR/screenshots"
  cp "$E2E_ROOT/"*.png "$TOBREK_BINARY_DIR/screenshots/" 2> /dev/null || true
  rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

E2E_SHOTS="$E2E_ROOT"
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_checks.sh"

# The Wine user's desktop, where the programs keep their shortcuts.
wine_desktop="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Desktop"

# windows_path FOLDER: the folder as Windows programs see it, on drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

# lnk_target FILE: prints the path a shortcut leads to, from its link
# information (the wide path where it has one, else the ANSI code page's).
lnk_target() {
  python3 - "$1" << 'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 1:  # an item list comes first
    at += 2 + struct.unpack_from("<H", data, at)[0]
header, ansi = struct.unpack_from("<I", data, at + 4)[0], struct.unpack_from("<I", data, at + 16)[0]
if header >= 0x24:
    wide = at + struct.unpack_from("<I", data, at + 28)[0]
    end = wide
    while data[end:end + 2] != b"\0\0": end += 2
    print(data[wide:end].decode("utf-16-le"))
else:
    start = at + ansi
    print(data[start:data.index(b"\0", start)].decode("cp932"))
PY
}

# start_exe FOLDER PROGRAM.exe [ARGUMENT...]: starts a Windows program in
# FOLDER under Wine; sets PID, which is also the pid its windows carry.
start_exe() {
  local folder=$1 program=$2
  shift 2
  (cd "$folder" && exec env "${WINE_ENV[@]}" wine "$program" "$@") > "$E2E_ROOT/${program##*/}.log" 2>&1 &
  PID=$!
  E2E_PIDS+=("$PID")
}

# window_geometry WINDOW: prints "x y width height" of the X window. Outside
# a window manager's care Wine draws the frame and caption inside it.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# screen_size: prints "width height" of the screen.
screen_size() {
  xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
}

# colour_box FILE COLOUR: prints "width height x y" of the smallest box
# holding every pixel of exactly COLOUR (an ImageMagick colour).
colour_box() {
  /usr/bin/convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -trim -format '%w %h %[fx:page.x] %[fx:page.y]\n' info:
}

# black_box SHOT [GEOMETRY]: prints "width height x y" of the smallest box
# holding every black pixel of the screenshot, or of that part of it.
black_box() {
  /usr/bin/convert "$1" ${2:+-crop "$2"} -fill white +opaque black -negate -bordercolor black -border 1 -trim \
    -format '%w %h %[fx:page.x-1] %[fx:page.y-1]\n' info:
}

# client_area SHOT: prints "x y width height" of the client area in the
# window's screenshot: the black margin's box. Its top is read down the
# middle column, clear of the caption's icon and close box and of the label.
client_area() {
  local width height x y top
  read -r width height x y < <(black_box "$1")
  read -r _ _ _ top < <(black_box "$1" "1x$((y + height))+$((x + width / 2))+0")
  echo "$x $top $width $((y + height - top))"
}
