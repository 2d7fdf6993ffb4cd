# Both programs draw with the font configuration in their data folder,
# which holds only the two font folders they draw from, and look exactly
# as they do with the desktop's whole configuration: the game, the
# settings window and a message box. A configuration the user names in
# FONTCONFIG_FILE is the one they use.
source "$(dirname "$0")/lib.sh"

desktop_configuration=/etc/fonts/fonts.conf
[ -r "$desktop_configuration" ] || fail "no desktop font configuration at $desktop_configuration"

# font_caches PID: how many of fontconfig's folder caches the program has
# mapped, one for each font folder its configuration holds.
font_caches() { grep -c 'fontconfig/[0-9a-f]*-le64\.cache' "/proc/$1/maps" || true; }

# The settings program alone in a folder, told to start the game when it
# saves: OK saves and then says that no game could be started.
lone="$E2E_ROOT/lone/bin"
mkdir -p "$lone" "$E2E_ROOT/lone/share"
cp "$E2E_BIN/設定" "$lone/"
ln -s "$TOBREK_BINARY_DIR/share/tobrek" "$E2E_ROOT/lone/share/tobrek"
settings_bytes 16 16 0 0 1/5 1 1 1 > "$lone/Data.ini"
write_settings 16 16 0 0 1/5 1 0 1

# look NAME CONFIGURATION: screenshots of the three windows, drawn with
# CONFIGURATION (empty: the programs' own); sets CACHES to the caches the
# game mapped.
look() {
  local name=$1 window
  # The pointer stays off the windows, which would light up what it is on.
  xdotool mousemove 0 0
  if [ -n "$2" ]; then export FONTCONFIG_FILE=$2; else unset FONTCONFIG_FILE; fi
  start_program Tobrek
  window=$(wait_window "$PID")
  wait_title "$window" "ゲームスタート"
  CACHES=$(font_caches "$PID")
  shoot "$window" "fonts-$name-game" > /dev/null
  kill "$PID"
  wait_exit "$PID"

  start_program 設定
  window=$(wait_window "$PID")
  shoot "$window" "fonts-$name-settings" > /dev/null
  kill "$PID"
  wait_exit "$PID"

  "$lone/設定" > "$E2E_ROOT/lone.log" 2>&1 &
  PID=$!
  E2E_PIDS+=("$PID")
  window=$(wait_window "$PID")
  click "$window" $((32 + 40)) $((304 + 16))
  xdotool mousemove 0 0
  wait_until "the message box" sh -c "[ \$(xdotool search --onlyvisible --pid $PID | wc -l) -ge 2 ]"
  sleep "$E2E_WINDOW_SETTLE"
  /usr/bin/import -silent -window root "$E2E_SHOTS/fonts-$name-message.png"
  kill "$PID"
  wait_exit "$PID"
  unset FONTCONFIG_FILE
}

echo "== the programs' own configuration holds two font folders"
look own ""
expect_eq "$CACHES" 2 "font folder caches the game mapped"

echo "== the desktop's configuration, named by the user, is the one used"
look desktop "$desktop_configuration"
[ "$CACHES" -gt 2 ] || fail "with FONTCONFIG_FILE the game mapped $CACHES font folder caches"

echo "== both draw every pixel alike"
for window in game settings message; do
  differing=$(compare -metric AE "$E2E_SHOTS/fonts-own-$window.png" "$E2E_SHOTS/fonts-desktop-$window.png" null: 2>&1 || true)
  expect_eq "$differing" 0 "pixels of the $window that differ between the two configurations"
done
echo "PASS"
