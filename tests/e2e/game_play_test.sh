# Playing the real game: a board without mines is won by one click, a board
# of mines only is lost by one, a release after the end deals a new board,
# a right press flags a cell, and a time limit of a second ends the game.
source "$(dirname "$0")/lib.sh"

# cell_left_border SHOT COL ROW: a pixel of the cell's left border, which is
# light on a covered cell and dark on an uncovered one.
cell_left_border() { pixel "$1" $((32 * $2 + 1)) $((32 * $3 + 10)); }

echo "== a board without mines is won by one click"
write_settings 9 9 0 0 0 1 1 1
start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
expect_eq "$(window_size "$window")" "352 352" "client size of a 9 x 9 board"
shot=$(shoot "$window" tobrek-new)
covered_border=$(cell_left_border "$shot" 9 9)
face=$(pixel "$shot" $((32 * 9 + 16)) $((32 * 9 + 16)))
click "$window" 48 48
wait_title "$window" "ゲームクリア"
shot=$(shoot "$window" tobrek-won)
# The opened area reaches the far corner: sunken there now.
[ "$(cell_left_border "$shot" 9 9)" != "$covered_border" ] || fail "the far corner is still covered after the win"
expect_eq "$(pixel "$shot" $((32 * 9 + 16)) $((32 * 9 + 16)))" "$face" "inside of an empty cell"
kill "$PID"
wait_exit "$PID"

echo "== a board of mines only is lost by one click"
write_settings 9 9 0 0 1/1 1 1 1
start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
click "$window" 48 48
wait_title "$window" "ゲームオーバー"
shot=$(shoot "$window" tobrek-lost)
# The cell under the pointer exploded: red square, black mine.
expect_eq "$(pixel "$shot" $((32 + 3)) $((32 + 3)))" "255,0,0" "red of the exploded cell"
expect_eq "$(pixel "$shot" $((32 + 16)) $((32 + 20)))" "0,0,0" "mine of the exploded cell"
# Every other mine is shown plain: black mine, no red.
expect_eq "$(pixel "$shot" $((64 + 16)) $((64 + 20)))" "0,0,0" "mine of another cell"
[ "$(pixel "$shot" $((64 + 3)) $((64 + 3)))" != "255,0,0" ] || fail "a mine that was not uncovered is shown exploded"

echo "== the next click deals a new board"
click "$window" 48 48
wait_title "$window" "ゲームスタート"
shot=$(shoot "$window" tobrek-again)
expect_eq "$(pixel "$shot" $((32 + 3)) $((32 + 3)))" "$face" "the exploded cell covered again"
expect_eq "$(pixel "$shot" $((32 + 16)) $((32 + 20)))" "$face" "no mine shown on the new board"
expect_eq "$(cell_left_border "$shot" 1 1)" "$covered_border" "border of the covered cell"

echo "== a right press flags a cell"
click "$window" 80 48 3
shot=$(shoot "$window" tobrek-flag)
expect_eq "$(pixel "$shot" $((64 + 14)) $((32 + 10)))" "255,0,0" "red of the flag"
expect_eq "$(pixel "$shot" $((64 + 17)) $((32 + 22)))" "0,0,0" "black of the pole"
expect_eq "$(xdotool getwindowname "$window")" "ゲームスタート" "title after flagging"
# A left click on the flag does nothing, though the cell holds a mine.
click "$window" 80 48
expect_eq "$(xdotool getwindowname "$window")" "ゲームスタート" "title after a click on the flag"
kill "$PID"
wait_exit "$PID"

echo "== a time limit of one second ends the game by itself"
write_settings 9 9 0 1 1/1 1 1 1
start_program Tobrek
window=$(wait_window "$PID")
started=$(date +%s%N)
# Title and clock are read with no input at all.
title=""
for _ in $(seq 40); do
  title=$(xdotool getwindowname "$window")
  [ "$title" = "ゲームオーバー" ] && break
  sleep 0.1
done
expect_eq "$title" "ゲームオーバー" "title a few seconds after the start"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -le 3000 ] || fail "the time-out took ${elapsed_ms} ms"
shot=$(shoot "$window" tobrek-timeout)
# At a time-out every unflagged mine is shown exploded.
expect_eq "$(pixel "$shot" $((32 * 5 + 3)) $((32 * 5 + 3)))" "255,0,0" "red of a mine at the time-out"
expect_eq "$(pixel "$shot" $((32 * 9 + 3)) $((32 * 9 + 3)))" "255,0,0" "red of the last mine at the time-out"
kill "$PID"
wait_exit "$PID"

echo "== a game in progress on the default board, for a picture"
rm "$E2E_BIN/Data.ini"
start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
pictured=0
for _ in $(seq 15); do
  lost=0
  for cell in "8 8" "3 3" "13 4" "4 13" "12 12"; do
    read -r col row <<< "$cell"
    click "$window" $((32 * col + 16)) $((32 * row + 16))
    [ "$(xdotool getwindowname "$window")" = "ゲームスタート" ] || { lost=1; break; }
  done
  if [ "$lost" = 1 ]; then
    # Lost (or, rarely, won): the next click deals a new board.
    click "$window" 300 300
    wait_title "$window" "ゲームスタート"
    continue
  fi
  # A flag on the first cell that is still covered.
  shot=$(shoot "$window" tobrek-moves)
  for cell in "1 1" "16 1" "1 16" "16 16" "8 1" "1 8"; do
    read -r col row <<< "$cell"
    if [ "$(cell_left_border "$shot" "$col" "$row")" = "$covered_border" ]; then
      click "$window" $((32 * col + 16)) $((32 * row + 16)) 3
      break
    fi
  done
  shoot "$window" tobrek > /dev/null
  pictured=1
  break
done
# Only a picture: a run of unlucky boards is no failure of the game.
[ "$pictured" = 1 ] || echo "note: no board survived the moves; no picture taken"

echo "ok"
