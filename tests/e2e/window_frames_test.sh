# Under a real window manager (openbox in an X server of this test's own):
# both windows open with their whole frame centred, the largest board the
# settings program offers fits the screen, and a screen at 150 % shows the
# game at one and a half times its size in crisp tiles, the title bar on
# screen.
source "$(dirname "$0")/lib.sh"

# An X server of our own: the window manager must not stay for other tests.
own_x_server
openbox > "$E2E_ROOT/openbox.log" 2>&1 &
E2E_PIDS+=("$!")
wait_until "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

# frame_geometry WINDOW: prints "x y width height" of the frame around it.
frame_geometry() {
  local parent
  parent=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  xwininfo -id "$parent" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# expect_centred WINDOW NAME: the frame's middle is the screen's.
expect_centred() {
  local x y w h
  read -r x y w h < <(frame_geometry "$1")
  [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || fail "no frame around $2"
  expect_eq "$x $y" "$(( (1920 - w) / 2 )) $(( (1080 - h) / 2 ))" "frame of $2 (${w}x${h}) at"
}

echo "== the game's frame is centred"
start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
expect_centred "$window" "the game"
kill "$PID"
wait_exit "$PID"

echo "== the settings program's frame is centred, and its largest board fits"
start_program 設定
window=$(wait_window "$PID")
expect_centred "$window" "the settings window"
settings_pid=$PID
# The width bar has the focus: End takes it to its maximum, Tab moves on.
xdotool windowactivate --sync "$window" key End Tab End
sleep 0.3
click "$window" $((32 + 40)) $((304 + 16))  # OK, and the game starts
wait_exit "$settings_pid"
wait_started "$E2E_BIN/Tobrek"
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
read -r width height < <(window_size "$window")
read -r x y w h < <(frame_geometry "$window")
echo "largest board: client ${width}x${height}, frame ${w}x${h} at $x,$y"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ] ||
  fail "the largest board's window (${w}x${h} at $x,$y) runs off the 1920 x 1080 screen"
# And it is the largest: one more cell either way would not fit.
[ $((w + 32)) -gt 1920 ] && [ $((h + 32)) -gt 1080 ] || fail "a larger board would have fitted (${w}x${h})"
kill "$PID"
wait_exit "$PID"
rm "$E2E_BIN/Data.ini"

echo "== at a screen scale of 1.5 the game is 864 x 864 of crisp tiles, the title bar on screen"
echo "Xft.dpi: 144" | xrdb -merge
start_program Tobrek
window=$(wait_window "$PID")
wait_title "$window" "ゲームスタート"
expect_eq "$(window_size "$window")" "864 864" "client size at 150 %"
read -r x y w h < <(frame_geometry "$window")
[ "$y" -ge 0 ] && [ "$x" -ge 0 ] && [ $((y + h)) -le 1080 ] || fail "the frame (${w}x${h} at $x,$y) is off the screen"
shot=$(shoot "$window" tobrek-150-openbox)
# The first cell's left border: two device pixels of the outer shade, two
# of the inner, then the face; a resampled picture would smear them.
for row in 80 100 120; do
  outer=$(pixel "$shot" 48 "$row")
  expect_eq "$(pixel "$shot" 49 "$row")" "$outer" "outer border at row $row"
  inner=$(pixel "$shot" 50 "$row")
  expect_eq "$(pixel "$shot" 51 "$row")" "$inner" "inner border at row $row"
  [ "$outer" != "$inner" ] || fail "no two-shade border at row $row"
  expect_eq "$(pixel "$shot" 52 "$row")" "$(pixel "$shot" 72 72)" "face after the border at row $row"
done
kill "$PID"
wait_exit "$PID"
echo "ok"
