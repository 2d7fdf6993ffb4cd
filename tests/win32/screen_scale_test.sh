# Both Windows programs under Wine at 144 DPI (LogPixels under
# HKCU\Control Panel\Desktop, as Windows keeps a 150 % screen): the game's
# client area is 864 x 864 of crisp tiles, the settings window's 386 x 522
# with its captions drawn at that scale, clear of each other and of the
# controls. The prefix goes back to 96 DPI afterwards.
source "$(dirname "$0")/lib.sh"

desktop='HKCU\Control Panel\Desktop'
set_dpi() { wine_do wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1; }
scale_cleanup() {
  set_dpi 96 || true
  e2e_cleanup
}
trap scale_cleanup EXIT
set_dpi 144 || fail "could not set LogPixels"

mkdir "$E2E_ROOT/programs"
cp "$TOBREK_BINARY_DIR/bin/Tobrek.exe" "$TOBREK_BINARY_DIR/bin/設定.exe" "$E2E_ROOT/programs/"

echo "== the game at 150 %"
start_exe "$E2E_ROOT/programs" Tobrek.exe
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
shot=$(shoot "$window" win32-tobrek-150)
read -r cx cy cwidth cheight < <(client_area "$shot")
expect_eq "$cwidth $cheight" "864 864" "the game's client size"
# Wine draws the frame inside the X window: what it adds to the client.
read -r _ _ width height < <(window_geometry "$window")
frame_width=$((width - cwidth))
frame_height=$((height - cheight))
# Every cell a crisp copy of the first: 48 device pixels, two-pixel frames.
board="$E2E_ROOT/board.png"
/usr/bin/convert "$shot" -crop "768x768+$((cx + 48))+$((cy + 48))" +repage "$board"
/usr/bin/convert "$board" -crop 48x48+0+0 +repage -write mpr:cell +delete -size 768x768 tile:mpr:cell "$E2E_ROOT/tiled.png"
expect_eq "$(/usr/bin/compare -metric AE "$board" "$E2E_ROOT/tiled.png" null: 2>&1 || true)" "0" \
  "pixels of the board unlike its first cell"
expect_eq "$(pixel "$board" 1 20)" "$(pixel "$board" 0 20)" "the outer frame, two pixels"
expect_eq "$(pixel "$board" 3 20)" "$(pixel "$board" 2 20)" "the inner frame, two pixels"
[ "$(pixel "$board" 0 20)" != "$(pixel "$board" 2 20)" ] || fail "no two-shade border"
kill "$PID"
wait_exit "$PID"

echo "== the settings window at 150 %"
start_exe "$E2E_ROOT/programs" 設定.exe
window=$(wait_window "$PID")
shot=$(shoot_settled "$window" win32-settings-150)
read -r _ _ width height < <(window_geometry "$window")
expect_eq "$((width - frame_width)) $((height - frame_height))" "386 522" "the settings window's client size"
cx=$((frame_width / 2))
cy=$((frame_height - cx))
# "横のマスの数" at (16, 16) and "制限時間(秒)" at (138, 16): 24 device
# pixels high from row 24, the first ending before the second begins at
# 207, both above the boxes at row 48.
read -r ink_width ink_height x y < <(dark_box "$shot" "$cx" "$cy" 207 48)
[ "$ink_width" -ge 130 ] && [ "$ink_height" -ge 18 ] && [ $((x + ink_width)) -le 207 ] && [ "$y" -ge 20 ] ||
  fail "the caption across is $ink_width x $ink_height at $x,$y"
read -r ink_width ink_height x y < <(dark_box "$shot" $((cx + 207)) "$cy" 179 48)
[ "$ink_width" -ge 120 ] && [ "$ink_height" -ge 18 ] && [ "$y" -ge 20 ] ||
  fail "the time caption is $ink_width x $ink_height at $x,$y"
kill "$PID"
wait_exit "$PID"
echo "ok"
