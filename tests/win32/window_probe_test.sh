# A native window under Wine: started from a folder whose name has a blank
# and Japanese words, as 設定.exe, it knows its own path, opens centred with
# a Japanese caption and exactly the client size it asked for, shows what
# it drew off screen, and ends when its close box is clicked.
source "$(dirname "$0")/lib.sh"

folder="$E2E_ROOT/テスト フォルダ"
mkdir "$folder"
cp "$TOBREK_BINARY_DIR/tests/tobrek_window_probe.exe" "$folder/設定.exe"
start_exe "$folder" 設定.exe path.txt
window=$(wait_window "$PID")
expect_eq "$(xdotool getwindowname "$window")" "ゲームスタート" "caption"
expect_eq "$(cat "$folder/path.txt")" "$(windows_path "$folder")\\設定.exe" "own path"

read -r x y width height < <(window_geometry "$window")
read -r screen_width screen_height < <(screen_size)
expect_eq "$x $y" "$(( (screen_width - width) / 2 )) $(( (screen_height - height) / 2 ))" "position of the frame"

shot=$(shoot "$window" win32-window-probe)
# The probe outlines its client area in yellow: that box is the client area.
read -r client_width client_height cx cy < <(colour_box "$shot" '#FFFF00')
expect_eq "$client_width $client_height" "320 240" "client size"
[ "$cy" -gt 0 ] && [ "$cy" -gt $(( height - cy - 240 )) ] || fail "no caption above the client area at $cx,$cy"
expect_eq "$(pixel "$shot" $((cx + 200)) $((cy + 180)))" "0,0,0" "black fill"
expect_eq "$(pixel "$shot" $((cx + 80)) $((cy + 120)))" "255,0,0" "red disc"
expect_eq "$(pixel "$shot" $((cx + 290)) $((cy + 110)))" "192,192,192" "grey box"
# "ゲーム" at 12 points from (176, 64): three 16-pixel characters.
read -r text_width text_height text_x text_y < <(dark_box "$shot" $((cx + 161)) $((cy + 41)) 138 78)
[ "$text_x" -ge 15 ] && [ "$text_y" -ge 23 ] || fail "text starts at $text_x,$text_y in the grey box"
[ $((text_x + text_width)) -le 63 ] && [ $((text_y + text_height)) -le 39 ] || fail "text spills out: $text_width x $text_height"
[ "$text_width" -ge 40 ] && [ "$text_height" -ge 10 ] || fail "text only $text_width x $text_height"

# The close box sits at the right end of the caption.
xdotool mousemove --window "$window" $((cx + 320 - 10)) $((cy / 2)) click 1
wait_exit "$PID"
echo "ok"
