# The programs at the scales of today's screens, in an X server of this
# test's own with no window manager: at Xft.dpi 144 (150 %) the default
# game is 864 x 864 device pixels of crisp tiles and the settings window
# 386 x 522, its captions drawn at that scale clear of each other and of
# the controls; at Xft.dpi 120 (125 %) the game is 720 wide; and
# QT_SCALE_FACTOR 2 makes it 1152.
source "$(dirname "$0")/lib.sh"

own_x_server

# game_size: starts the game, prints its client size, takes a screenshot
# named by $1 and ends it.
game_size() {
  start_program Tobrek
  local window
  window=$(wait_window "$PID")
  wait_title "$window" "ゲームスタート"
  window_size "$window"
  shoot "$window" "$1" > /dev/null
  kill "$PID"
  wait_exit "$PID"
}

echo "== 150 %: the game"
echo "Xft.dpi: 144" | xrdb -merge
expect_eq "$(game_size tobrek-150)" "864 864" "the game's client size"
shot="$E2E_SHOTS/tobrek-150.png"
# Every cell a crisp copy of the covered tile: the first and the last
# cell of the first row alike, border frames of two device pixels.
expect_eq "$(/usr/bin/convert "$shot" -crop 48x48+48+48 +repage -format '%#' info:)" \
  "$(/usr/bin/convert "$shot" -crop 48x48+768+48 +repage -format '%#' info:)" "the first row's end cells"
expect_eq "$(pixel "$shot" 49 60)" "$(pixel "$shot" 48 60)" "the outer frame, two pixels"
expect_eq "$(pixel "$shot" 51 60)" "$(pixel "$shot" 50 60)" "the inner frame, two pixels"
[ "$(pixel "$shot" 48 60)" != "$(pixel "$shot" 50 60)" ] || fail "no two-shade border"

echo "== 150 %: the settings window"
start_program 設定
window=$(wait_window "$PID")
expect_eq "$(window_size "$window")" "386 522" "the settings window's client size"
shot=$(shoot "$window" settings-150)
# "横のマスの数" at (16, 16) and "制限時間(秒)" at (138, 16), 16 pixels
# high: 24 device pixels from row 24, the first ending before the second
# begins at 207, both above the boxes at row 48.
read -r width height x y < <(dark_box "$shot" 0 0 207 48)
[ "$width" -ge 130 ] && [ "$height" -ge 18 ] && [ $((x + width)) -le 207 ] && [ "$y" -ge 20 ] ||
  fail "the caption across is $width x $height at $x,$y"
read -r width height x y < <(dark_box "$shot" 207 0 179 48)
[ "$width" -ge 120 ] && [ "$height" -ge 18 ] && [ "$y" -ge 20 ] || fail "the time caption is $width x $height at $x,$y"
# "１/" at (132, 99), 24 pixels high at 100 %: left of the mine box at 264.
read -r width height x y < <(dark_box "$shot" 190 140 74 48)
[ "$width" -ge 20 ] && [ "$height" -ge 24 ] || fail "１/ is $width x $height"
kill "$PID"
wait_exit "$PID"

echo "== 125 %"
echo "Xft.dpi: 120" | xrdb -merge
expect_eq "$(game_size tobrek-125)" "720 720" "the game's client size"

echo "== QT_SCALE_FACTOR 2 at 96 DPI"
echo "Xft.dpi: 96" | xrdb -merge
export QT_SCALE_FACTOR=2
expect_eq "$(game_size tobrek-200)" "1152 1152" "the game's client size"
unset QT_SCALE_FACTOR
echo "ok"
