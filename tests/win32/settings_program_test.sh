# The real 設定.exe under Wine, started from a folder whose name holds a
# blank and a Japanese word, beside a stand-in for the game: its window
# opens centred with its title and controls, it keeps its shortcut on the
# desktop (made once, untouched at the next start), Cancel writes nothing,
# and OK stores the defaults' exact bytes in Data.ini beside it and starts
# Tobrek.exe from its own folder.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../support/settings_bytes.sh"

folder="$E2E_ROOT/遊び 場"
mkdir "$folder"
cp "$TOBREK_BINARY_DIR/bin/設定.exe" "$folder/"
# The stand-in writes how it was started into started.txt beside itself.
cp "$TOBREK_BINARY_DIR/tests/launch_probe.exe" "$folder/Tobrek.exe"
windows_folder=$(windows_path "$folder")

shortcut="$wine_desktop/設定.lnk"
rm -f "$shortcut"

# client_origin WINDOW: prints "x y" of the client area inside the X
# window, which holds Wine's own frame: the borders are alike left, right
# and below, the caption is above.
client_origin() {
  local x y width height
  read -r x y width height < <(window_geometry "$1")
  local border=$(( (width - 257) / 2 ))
  echo "$border $(( height - 348 - border ))"
}

# click_client WINDOW X Y: a left click at a point of the client area.
click_client() {
  local cx cy
  read -r cx cy < <(client_origin "$1")
  xdotool mousemove --window "$1" $((cx + $2)) $((cy + $3)) click 1
}

echo "== first start: the window, the shortcut; Cancel writes nothing"
start_exe "$folder" 設定.exe
window=$(wait_window "$PID")
expect_eq "$(xdotool getwindowname "$window")" "設定" "title"
read -r x y width height < <(window_geometry "$window")
read -r screen_width screen_height < <(screen_size)
expect_eq "$x $y" "$(( (screen_width - width) / 2 )) $(( (screen_height - height) / 2 ))" "position of the frame"
[ "$width" -gt 257 ] && [ "$height" -gt 348 ] || fail "window $width x $height holds no 257 x 348 client area"

shot=$(shoot_settled "$window" win32-settings)
read -r cx cy < <(client_origin "$window")
# Black captions drawn on the window: "横のマスの数" at (16, 16) and the
# rate layout's "１/" at (132, 99).
read -r ink_width ink_height _ < <(dark_box "$shot" $((cx + 16)) $((cy + 16)) 100 20)
[ "$ink_width" -ge 80 ] && [ "$ink_height" -ge 12 ] || fail "caption across is only $ink_width x $ink_height"
read -r ink_width ink_height _ < <(dark_box "$shot" $((cx + 132)) $((cy + 99)) 28 24)
[ "$ink_width" -ge 15 ] && [ "$ink_height" -ge 15 ] || fail "１/ is only $ink_width x $ink_height"
# The window's face shows inside the mine frame, beside the options.
expect_eq "$(pixel "$shot" $((cx + 235)) $((cy + 190)))" "$(pixel "$shot" $((cx + 2)) $((cy + 2)))" "inside the frame"

[ -f "$shortcut" ] || fail "no shortcut on the desktop"
expect_eq "$(lnk_target "$shortcut")" "$windows_folder\\設定.exe" "target of the shortcut"
shortcut_sum=$(sha256sum < "$shortcut")
touch -d '2001-01-01 00:00' "$shortcut"

click_client "$window" $((144 + 40)) $((304 + 16))
wait_exit "$PID"
[ ! -e "$folder/Data.ini" ] || fail "Cancel wrote Data.ini"
[ ! -e "$folder/started.txt" ] || fail "Cancel started the game"

echo "== second start: the shortcut is untouched; OK stores the defaults and starts the game"
start_exe "$folder" 設定.exe
window=$(wait_window "$PID")
expect_eq "$(sha256sum < "$shortcut")" "$shortcut_sum" "shortcut at the second start"
expect_eq "$(stat -c %Y "$shortcut")" "$(date -d '2001-01-01 00:00' +%s)" "time of the shortcut"
click_client "$window" $((32 + 40)) $((304 + 16))
wait_exit "$PID"
[ -f "$folder/Data.ini" ] || fail "no Data.ini after OK"
expect_eq "$(stat -c %s "$folder/Data.ini")" 208 "size of Data.ini"
settings_bytes 16 16 0 0 1/5 1 1 0 > "$E2E_ROOT/expected.ini"
cmp "$folder/Data.ini" "$E2E_ROOT/expected.ini" || fail "Data.ini is not the stored default record"
wait_until "Tobrek.exe to be started" test -f "$folder/started.txt"
expect_eq "$(sed -n 1p "$folder/started.txt")" "arguments 1" "the game's arguments"
expect_eq "$(sed -n 2p "$folder/started.txt")" "command line \"$windows_folder\\Tobrek.exe\"" "the game's command line"
echo "ok"
