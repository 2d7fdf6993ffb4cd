# The settings of a user who cannot write the program folder: 設定, started
# by its command from a read-only install, stores them with OK in the
# user's config folder, ~/.config/tobrek/Data.ini, and the game it starts
# plays with them.
source "$(dirname "$0")/installed_programs.sh"

root="$E2E_ROOT/root"
install_into "$root"
chmod -R a-w "$root"
folder="$root/usr/lib/tobrek"
stored="$USER_HOME/.config/tobrek/Data.ini"

# save_settings CLICKS...: opens 設定, clicks each "X Y" of CLICKS, then OK;
# finds Data.ini in the config folder and waits for the game 設定 starts.
save_settings() {
  ok_in_settings start_as_user "$root/usr/bin/tobrek-settings" "$@"
  [ -f "$stored" ] || fail "no Data.ini in the user's config folder"
  wait_started "$folder/bin/Tobrek"
}

# expect_game_size WIDTH HEIGHT: the game's window, then ends the game.
expect_game_size() {
  local game
  game=$(wait_window "$PID")
  wait_title "$game" "ゲームスタート"
  expect_eq "$(window_size "$game")" "$1 $2" "client size of the game"
  kill "$PID"
  wait_exit "$PID"
}

echo "== OK on a first run stores the default record in the config folder"
save_settings
settings_bytes 16 16 0 0 1/5 1 1 0 > "$E2E_ROOT/expected.ini"
expect_eq "$(stat -c %s "$stored")" 208 "size of $stored"
cmp "$stored" "$E2E_ROOT/expected.ini" || fail "$stored is not the stored default record"
expect_game_size 576 576

echo "== a board of 19 x 17 chosen in 設定 is the game's board"
# The lower arrows of the width bar (three clicks) and the height bar.
width_down="80 60"
height_down="80 124"
save_settings "$width_down" "$width_down" "$width_down" "$height_down"
settings_bytes 19 17 0 0 1/5 1 1 0 > "$E2E_ROOT/expected.ini"
cmp "$stored" "$E2E_ROOT/expected.ini" || fail "$stored does not hold the 19 x 17 board"
expect_game_size $((32 * 21)) $((32 * 19))

echo "ok"
