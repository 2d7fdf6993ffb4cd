# The real game opens centred with a 16 x 16 board of covered cells.
source "$(dirname "$0")/lib.sh"

start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
expect_icon "$window"
expect_eq "$(window_size "$window")" "576 576" "client size"

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
read -r x y < <(window_position "$window")
# Centred, give or take a window frame.
[ $(( (screen_w - 576) / 2 - x )) -le 8 ] && [ $(( x - (screen_w - 576) / 2 )) -le 8 ] || fail "x $x not centred"
[ $(( (screen_h - 576) / 2 - y )) -le 40 ] && [ $(( y - (screen_h - 576) / 2 )) -le 40 ] || fail "y $y not centred"

shot=$(shoot "$window" tobrek-start)
expect_eq "$(pixel "$shot" 10 500)" "0,0,0" "margin"
expect_eq "$(pixel "$shot" 560 300)" "0,0,0" "right margin"
# Every cell is the covered tile: its inside is the face colour, its
# border light at the top left and dark at the bottom right.
face=$(pixel "$shot" 48 48)
for cell in "32 32" "512 512" "224 320"; do
  read -r cx cy <<< "$cell"
  expect_eq "$(pixel "$shot" $((cx + 16)) $((cy + 16)))" "$face" "face of the cell at $cell"
  [ "$(pixel "$shot" $((cx + 1)) $((cy + 10)))" != "$(pixel "$shot" $((cx + 31)) $((cy + 10)))" ] || fail "no raised border at $cell"
done
[ "$face" != "0,0,0" ] || fail "cells are black"
echo "ok"
