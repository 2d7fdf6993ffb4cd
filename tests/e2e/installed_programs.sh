# Shared steps of the tests of an installed copy of the programs: its files
# as the install rules lay them out, and the programs run from it, read-only,
# by an unprivileged user with a home of its own.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# nobody and nogroup on Debian; only the numbers matter, so no account is
# made or needed.
USER_ID=65534
GROUP_ID=65534
GAME_ID=io.github.tobrek.Tobrek
SETTINGS_ID=io.github.tobrek.Settings
ICON_SIZES="16 22 24 32 48 64 128 256"
CANCEL_BUTTON="$((144 + 40)) $((304 + 16))"
OK_BUTTON="$((32 + 40)) $((304 + 16))"

# The user must reach its home and the install through the test's folder.
chmod 755 "$E2E_ROOT"
USER_HOME="$E2E_ROOT/user"
mkdir -p "$USER_HOME/Desktop" "$USER_HOME/run"
chmod 700 "$USER_HOME/run"
chown -R "$USER_ID:$GROUP_ID" "$USER_HOME"

# start_as_user NAME COMMAND...: starts COMMAND as the user, in the user's
# home and with the desktop's default data and config folders; sets PID.
start_as_user() {
  local name=$1
  shift
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$USER_HOME" XDG_RUNTIME_DIR="$USER_HOME/run" \
    setpriv --reuid="$USER_ID" --regid="$GROUP_ID" --clear-groups -- "$@" > "$E2E_ROOT/$name.log" 2>&1 &
  PID=$!
  E2E_PIDS+=("$PID")
}

# ok_in_settings START COMMAND CLICKS...: starts 設定 by COMMAND with START
# (start_as_user, or a starter of the same form), clicks each "X Y" of
# CLICKS, then OK, and waits for 設定 to end.
ok_in_settings() {
  local start=$1 command=$2 window x y place
  shift 2
  "$start" settings "$command"
  window=$(wait_window "$PID")
  wait_title "$window" "設定"
  for place in "$@"; do
    read -r x y <<< "$place"
    click "$window" "$x" "$y"
  done
  read -r x y <<< "$OK_BUTTON"
  click "$window" "$x" "$y"
  wait_exit "$PID"
}

# press WINDOW BUTTON: clicks "X Y" in the window and waits for its program
# (PID) to end.
press() {
  local x y
  read -r x y <<< "$2"
  click "$1" "$x" "$y"
  wait_exit "$PID"
}

# window_class WINDOW: the class half of the window's WM_CLASS.
window_class() {
  xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p'
}

# entry_value FILE KEY: the value of KEY in a desktop entry.
entry_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# not_silent FILE BYTES: SDL's disk output holds sound in its first BYTES
# (16-bit samples): a good many samples stand clear of zero.
not_silent() {
  od -An -v -td2 -N "$2" "$1" | awk '
    { for (k = 1; k <= NF; k++) if ($k > 100 || $k < -100) loud++ }
    END { exit !(loud >= 1000) }'
}

output_holds() { [ "$(stat -c %s "$1" 2> /dev/null || echo 0)" -ge "$2" ]; }

# install_into ROOT: `cmake --install` of the build tree with DESTDIR=ROOT
# and the prefix /usr.
install_into() {
  DESTDIR="$1" cmake --install "$TOBREK_BINARY_DIR" --prefix /usr > "$E2E_ROOT/install.log" 2>&1 ||
    fail "cmake --install failed"
}

# expect_install_files PREFIX COMMANDS: PREFIX holds exactly the files of an
# install, with the two commands in the folder COMMANDS (bin, or games for
# the Debian package) linking relatively into the program folder.
expect_install_files() {
  local prefix=$1 commands=$2 size command expected actual
  expected=$(
    echo "$commands/tobrek -> ../lib/tobrek/bin/Tobrek"
    echo "$commands/tobrek-settings -> ../lib/tobrek/bin/設定"
    echo "lib/tobrek/bin/Tobrek"
    echo "lib/tobrek/bin/設定"
    for media in Ir_begin.wav flourish.mid ir_end.wav onestop.mid tada.wav town.mid; do
      echo "lib/tobrek/share/tobrek/Media/$media"
    done
    echo "lib/tobrek/share/tobrek/fonts.conf"
    echo "lib/tobrek/share/tobrek/installed"
    echo "lib/tobrek/share/tobrek/icons/settings.png"
    echo "lib/tobrek/share/tobrek/icons/tobrek.png"
    echo "share/applications/$SETTINGS_ID.desktop"
    echo "share/applications/$GAME_ID.desktop"
    echo "share/doc/tobrek/changelog.Debian.gz"
    echo "share/doc/tobrek/copyright"
    for size in $ICON_SIZES; do
      echo "share/icons/hicolor/${size}x$size/apps/$SETTINGS_ID.png"
      echo "share/icons/hicolor/${size}x$size/apps/$GAME_ID.png"
    done
    echo "share/man/man6/tobrek-settings.6.gz"
    echo "share/man/man6/tobrek.6.gz"
    echo "share/metainfo/$GAME_ID.metainfo.xml"
  )
  actual=$(cd "$prefix" && find . -type l -printf '%P -> %l\n' -o ! -type d -printf '%P\n')
  expect_eq "$(LC_ALL=C sort <<< "$actual")" "$(LC_ALL=C sort <<< "$expected")" "files of the install"
  for command in tobrek tobrek-settings; do
    [ -x "$prefix/$commands/$command" ] || fail "$commands/$command does not reach an executable program"
  done
  gzip -t "$prefix"/share/man/man6/*.gz "$prefix/share/doc/tobrek/changelog.Debian.gz" || fail "a damaged .gz"
}

# expect_programs_run PREFIX COMMANDS: the programs started through the
# commands run from PREFIX/lib/tobrek: the game plays the installed music,
# each window bears the class its menu entry names, and the launchers on
# the user's desktop start the programs of the program folder and show
# its icons.
expect_programs_run() {
  local prefix=$1 commands=$2 folder="$1/lib/tobrek" window sound="$USER_HOME/sound.raw"
  local name launcher icon

  echo "== the game, started by its command, plays the installed music"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" start_as_user tobrek "$prefix/$commands/tobrek"
  window=$(wait_window "$PID")
  wait_title "$window" "ゲームスタート"
  expect_eq "$(running "$folder/bin/Tobrek")" "$PID" "the game's process runs"
  expect_eq "$(window_class "$window")" \
    "$(entry_value "$prefix/share/applications/$GAME_ID.desktop" StartupWMClass)" "window class of the game"
  wait_until "a second of sound output" output_holds "$sound" 176400
  not_silent "$sound" 176400 || fail "the game is silent: it did not find its music"
  kill "$PID"
  wait_exit "$PID"

  echo "== 設定, started by its command"
  start_as_user settings "$prefix/$commands/tobrek-settings"
  window=$(wait_window "$PID")
  wait_title "$window" "設定"
  expect_eq "$(window_class "$window")" \
    "$(entry_value "$prefix/share/applications/$SETTINGS_ID.desktop" StartupWMClass)" "window class of 設定"
  press "$window" "$CANCEL_BUTTON"

  echo "== the launchers on the desktop start the program folder's programs"
  for name in Tobrek 設定; do
    launcher="$USER_HOME/Desktop/$name.desktop"
    [ -f "$launcher" ] || fail "no launcher $name.desktop"
    expect_eq "$(entry_value "$launcher" Exec)" "\"$folder/bin/$name\"" "Exec of $name.desktop"
    icon=settings
    [ "$name" = Tobrek ] && icon=tobrek
    expect_eq "$(entry_value "$launcher" Icon)" "$folder/share/tobrek/icons/$icon.png" "Icon of $name.desktop"
    [ -f "$(entry_value "$launcher" Icon)" ] || fail "the Icon of $name.desktop names no file"
  done
}
