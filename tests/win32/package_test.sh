# The Windows zip archive: one folder holding a read-me, Tobrek.exe and
# 設定.exe, the Japanese name marked as UTF-8 for Windows to read; unpacked,
# each is a 64-bit Windows program that needs no DLL beyond the system's
# own, and starts from there under Wine.
source "$(dirname "$0")/lib.sh"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$TOBREK_BINARY_DIR/CMakeCache.txt")
name="tobrek-$version-windows-x86_64"
zip="$TOBREK_BINARY_DIR/$name.zip"
[ -f "$zip" ] || fail "no $name.zip in $TOBREK_BINARY_DIR"

echo "== the listing"
expect_eq "$(cmake -E tar tf "$zip")" "$name/README.txt"$'\n'"$name/Tobrek.exe"$'\n'"$name/設定.exe" "entries"

# zip_names ZIP: prints "FLAGS NAME" for each entry of the central
# directory: its general-purpose flags in hex (0x800: the name is UTF-8).
zip_names() {
  local offset flags length
  while IFS=: read -r offset _; do
    flags=$(od -An -tx2 -j $((offset + 8)) -N2 "$1" | tr -d ' ')
    length=$(od -An -tu2 -j $((offset + 28)) -N2 "$1" | tr -d ' ')
    echo "$flags $(dd if="$1" bs=1 skip=$((offset + 46)) count="$length" status=none)"
  done < <(grep -obUaP 'PK\x01\x02' "$1")
}
while read -r flags entry; do
  LC_ALL=C grep -q '[^ -~]' <<< "$entry" || continue
  (((16#$flags & 0x800) != 0)) || fail "$entry is not marked as a UTF-8 name (flags $flags)"
done < <(zip_names "$zip")
# The listing is read whole: grep -q leaving early would fail the lister.
names=$(zip_names "$zip")
grep -q "設定.exe$" <<< "$names" || fail "no 設定.exe in the central directory"

echo "== unpacked, each program needs only the system's DLLs"
unpacked="$E2E_ROOT/unpacked"
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
system32="$WINEPREFIX/drive_c/windows/system32"
for program in Tobrek.exe 設定.exe; do
  exe="$unpacked/$name/$program"
  file -b "$exe" | grep -q '^PE32+ executable (GUI) x86-64' || fail "$program is $(file -b "$exe")"
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$dlls" ] || fail "$program imports nothing"
  for dll in $dlls; do
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] || fail "$program needs $dll"
  done
done

echo "== both start from the unpacked folder"
for program in Tobrek.exe 設定.exe; do
  start_exe "$unpacked/$name" "$program"
  window=$(wait_window "$PID")
  caption=$(xdotool getwindowname "$window")
  [ "$program" != Tobrek.exe ] || expect_eq "$caption" "ゲームスタート" "caption of Tobrek.exe"
  [ -n "$caption" ] || fail "$program shows no caption"
  kill "$PID"
  wait_exit "$PID"
done
echo "ok"
