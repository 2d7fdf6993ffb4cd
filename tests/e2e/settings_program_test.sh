# The real settings program: OK stores Data.ini beside it and starts the
# game from the same folder; the game then plays with what was stored;
# Cancel writes nothing and starts nothing.
source "$(dirname "$0")/lib.sh"

ok_button="$((32 + 40)) $((304 + 16))"
cancel_button="$((144 + 40)) $((304 + 16))"

# open_settings: starts 設定 and sets WINDOW to its window.
open_settings() {
  start_program 設定
  WINDOW=$(wait_window "$PID")
  wait_title "$WINDOW" "設定"
  expect_eq "$(window_size "$WINDOW")" "257 348" "client size of the settings window"
}

# press BUTTON: clicks OK or Cancel and waits for 設定 to end.
press() {
  local x y
  read -r x y <<< "$1"
  click "$WINDOW" "$x" "$y"
  wait_exit "$PID"
}

expect_no_game() {
  sleep 0.5
  expect_eq "$(running "$E2E_BIN/Tobrek")" "" "games running"
}

echo "== first run: OK stores the defaults and starts the game"
open_settings
expect_icon "$WINDOW"
shoot "$WINDOW" settings > /dev/null
press "$ok_button"
[ -f "$E2E_BIN/Data.ini" ] || fail "no Data.ini after OK"
expect_eq "$(stat -c %s "$E2E_BIN/Data.ini")" 208 "size of Data.ini"
settings_bytes 16 16 0 0 1/5 1 1 0 > "$E2E_ROOT/expected.ini"
cmp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini" || fail "Data.ini is not the stored default record"
wait_started "$E2E_BIN/Tobrek"
game=$(wait_window "$PID")
wait_title "$game" "ゲームスタート"
expect_eq "$(window_size "$game")" "576 576" "client size of the game"
shoot "$game" tobrek-launched > /dev/null
kill "$PID"
wait_exit "$PID"

echo "== a 9 x 9 record: OK keeps it and the game opens a 9 x 9 board"
write_settings 9 9 0 0 1/5 1 1 1
cp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini"
open_settings
press "$ok_button"
cmp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini" || fail "Data.ini changed by OK without changes"
wait_started "$E2E_BIN/Tobrek"
game=$(wait_window "$PID")
wait_title "$game" "ゲームスタート"
expect_eq "$(window_size "$game")" "352 352" "client size of the 9 x 9 game"
kill "$PID"
wait_exit "$PID"

echo "== launch unchecked in the record: OK stores it and starts nothing"
write_settings 9 9 0 0 1/5 1 0 1
cp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini"
open_settings
press "$ok_button"
cmp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini" || fail "Data.ini changed by OK without changes"
expect_no_game

echo "== Cancel leaves an existing Data.ini as it is"
write_settings 12 10 3 60 40 2 1 0
cp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini"
touch -d '2001-01-01 00:00' "$E2E_BIN/Data.ini"
open_settings
press "$cancel_button"
cmp "$E2E_BIN/Data.ini" "$E2E_ROOT/expected.ini" || fail "Data.ini changed by Cancel"
expect_eq "$(stat -c %Y "$E2E_BIN/Data.ini")" "$(date -d '2001-01-01 00:00' +%s)" "time of Data.ini after Cancel"
expect_no_game

echo "== Cancel on a first run writes nothing"
rm "$E2E_BIN/Data.ini"
open_settings
press "$cancel_button"
[ ! -e "$E2E_BIN/Data.ini" ] || fail "Cancel wrote Data.ini"
expect_no_game

echo "ok"
