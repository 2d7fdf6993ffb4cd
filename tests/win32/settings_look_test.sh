# The settings window of both builds side by side: the Linux program in
# the same X server and 設定.exe under Wine show their captions, values,
# frames and buttons in the same places, to the pixel but for the system
# colours and the glyphs' own shapes.
source "$(dirname "$0")/lib.sh"

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
linux_program="${TOBREK_LINUX_BINARY_DIR:-$source_dir/build}/bin/設定"
if [ ! -x "$linux_program" ]; then
  echo "no Linux build at $linux_program to compare with: skipped"
  exit 0
fi

# The Linux program in a folder of its own, as the Linux end-to-end tests
# run it.
mkdir -p "$E2E_ROOT/linux/bin" "$E2E_ROOT/home" "$E2E_ROOT/run"
chmod 700 "$E2E_ROOT/run"
cp "$linux_program" "$E2E_ROOT/linux/bin/"
HOME="$E2E_ROOT/home" XDG_CONFIG_HOME="$E2E_ROOT/home/.config" XDG_RUNTIME_DIR="$E2E_ROOT/run" \
  "$E2E_ROOT/linux/bin/設定" > "$E2E_ROOT/linux.log" 2>&1 &
PID=$!
E2E_PIDS+=("$PID")
linux_window=$(wait_window "$PID")
wait_title "$linux_window" "設定"
sleep 0.5
/usr/bin/import -window "$linux_window" "$E2E_ROOT/settings-linux.png"
kill "$PID"
wait_exit "$PID"

mkdir "$E2E_ROOT/windows"
cp "$TOBREK_BINARY_DIR/bin/設定.exe" "$E2E_ROOT/windows/"
start_exe "$E2E_ROOT/windows" 設定.exe
windows_window=$(wait_window "$PID")
wait_title "$windows_window" "設定"
sleep 0.5
# Wine draws its own frame inside the X window: the client area is cut out.
read -r x y width height < <(window_geometry "$windows_window")
border=$(((width - 257) / 2))
/usr/bin/import -window "$windows_window" -crop "257x348+$border+$((height - 348 - border))" +repage \
  "$E2E_ROOT/settings-windows.png"

/usr/bin/python3 "$source_dir/tests/support/ink_boxes.py" "$E2E_ROOT/settings-linux.png" "$E2E_ROOT/settings-windows.png" ||
  fail "the two builds' settings windows differ"
echo "settings look: both builds alike"
