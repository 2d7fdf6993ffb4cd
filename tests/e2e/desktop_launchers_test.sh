# Both real programs keep a launcher to themselves on the desktop: made at
# the first start, left alone when it is right, corrected when the folder
# moved (here to one whose name holds a blank), and put in place of a link
# without touching what the link named.
source "$(dirname "$0")/lib.sh"

desktop="$HOME/Desktop"

# start_both: starts the game and closes it, then 設定 and cancels it.
start_both() {
  local window
  start_program Tobrek
  window=$(wait_window "$PID")
  kill "$PID"
  wait_exit "$PID"
  start_program 設定
  window=$(wait_window "$PID")
  click "$window" $((144 + 40)) $((304 + 16))
  wait_exit "$PID"
}

# expect_launchers: exactly the two launchers, each starting its program
# in the current folder.
expect_launchers() {
  local name launcher icon
  expect_eq "$(cd "$desktop" && ls -A | LC_ALL=C sort | tr '\n' ' ')" "Tobrek.desktop 設定.desktop " "desktop"
  for name in Tobrek 設定; do
    launcher="$desktop/$name.desktop"
    [ -x "$launcher" ] || fail "$name.desktop is not executable"
    grep -qx 'Type=Application' "$launcher" || fail "$name.desktop has no Type=Application"
    grep -qx '\[Desktop Entry\]' "$launcher" || fail "$name.desktop has no [Desktop Entry] group"
    expect_eq "$(grep '^Exec=' "$launcher")" "Exec=\"$E2E_BIN/$name\"" "Exec of $name.desktop"
    icon=settings
    [ "$name" = Tobrek ] && icon=tobrek
    # Our icon lies beside the programs, so it follows them when they move.
    expect_eq "$(grep '^Icon=' "$launcher")" "Icon=${E2E_BIN%/bin}/share/tobrek/icons/$icon.png" "Icon of $name.desktop"
    [ -f "$(sed -n 's/^Icon=//p' "$launcher")" ] || fail "$name.desktop shows no icon file"
    desktop-file-validate "$launcher" || fail "$name.desktop is not a valid desktop entry"
    [ -z "$(desktop-file-validate "$launcher" 2>&1)" ] || fail "desktop-file-validate warns about $name.desktop"
  done
}

echo "== the first start of each program makes its launcher"
start_both
expect_launchers

echo "== a second start leaves right launchers untouched"
touch -d '2001-01-01 00:00' "$desktop/Tobrek.desktop" "$desktop/設定.desktop"
cp "$desktop/Tobrek.desktop" "$E2E_ROOT/Tobrek.before"
cp "$desktop/設定.desktop" "$E2E_ROOT/設定.before"
start_both
old=$(date -d '2001-01-01 00:00' +%s)
for name in Tobrek 設定; do
  expect_eq "$(stat -c %Y "$desktop/$name.desktop")" "$old" "time of $name.desktop after the second start"
  cmp "$desktop/$name.desktop" "$E2E_ROOT/$name.before" || fail "$name.desktop changed"
done

echo "== programs in a folder whose name holds a blank correct their launchers"
install_programs "$E2E_ROOT/my games"
E2E_BIN="$E2E_ROOT/my games/bin"
start_both
expect_launchers

echo "== a link bearing a launcher's name is replaced; what it named stays untouched"
# A copy of a system file for the game's name, the settings program's own
# old launcher for the other.
printf 'root:x:0:0:root:/root:/bin/bash\n' > "$E2E_ROOT/passwd"
cp "$desktop/設定.desktop" "$E2E_ROOT/old 設定.desktop"
chmod 0644 "$E2E_ROOT/passwd" "$E2E_ROOT/old 設定.desktop"
cp -p "$E2E_ROOT/passwd" "$E2E_ROOT/passwd.before"
cp -p "$E2E_ROOT/old 設定.desktop" "$E2E_ROOT/old 設定.desktop.before"
ln -sf "$E2E_ROOT/passwd" "$desktop/Tobrek.desktop"
ln -sf "$E2E_ROOT/old 設定.desktop" "$desktop/設定.desktop"
install_programs "$E2E_ROOT/moved"
E2E_BIN="$E2E_ROOT/moved/bin"
start_both
for name in Tobrek 設定; do
  [ -L "$desktop/$name.desktop" ] && fail "$name.desktop is still a link"
  [ -f "$desktop/$name.desktop" ] || fail "$name.desktop is no file"
done
expect_launchers
for target in passwd "old 設定.desktop"; do
  cmp "$E2E_ROOT/$target" "$E2E_ROOT/$target.before" || fail "$target was written"
  expect_eq "$(stat -c %a "$E2E_ROOT/$target")" 644 "mode of $target"
done
echo "ok"
