# Tobrek.exe under Wine: with no Data.ini it opens centred, a 576 x 576
# client area of covered cells in a black margin; on a board of mines only
# one click loses, the cell under the pointer shown exploded; the
# media-control strings it sent, with what Wine answered, are the game's;
# and its desktop shortcut follows the program and is otherwise untouched.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../support/settings_bytes.sh"

# The Windows folder holds the system's sounds, as on Windows: ours.
media="$WINEPREFIX/drive_c/windows/Media"
[ -f "$media/tada.wav" ] || "$TOBREK_BINARY_DIR/host-tools/tobrek_media_generator" --media-dir "$media"

# game_in FOLDER: a copy of the game in a folder of its own, where its
# Data.ini lands.
game_in() {
  mkdir -p "$1"
  cp "$TOBREK_BINARY_DIR/bin/Tobrek.exe" "$1/"
}

# colours_in SHOT X Y WIDTH HEIGHT: prints the colours in that area, one a line.
colours_in() {
  /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -unique-colors -depth 8 txt:- |
    sed -n 's/^.*\(#[0-9A-F]\{6\}\).*$/\1/p'
}

shortcut="$wine_desktop/Tobrek.lnk"
rm -f "$shortcut"

echo "== with no Data.ini: a 16 x 16 board of covered cells, centred"
folder="$E2E_ROOT/defaults"
game_in "$folder"
start_exe "$folder" Tobrek.exe
window=$(wait_window "$PID")
[ -f "$shortcut" ] || fail "no shortcut on the desktop"
expect_eq "$(lnk_target "$shortcut")" "$(windows_path "$folder")\\Tobrek.exe" "target of the shortcut"
expect_eq "$(xdotool getwindowname "$window")" "ゲームスタート" "caption"
read -r wx wy wwidth wheight < <(window_geometry "$window")
read -r screen_width screen_height < <(screen_size)
expect_eq "$wx $wy" "$(((screen_width - wwidth) / 2)) $(((screen_height - wheight) / 2))" "position of the frame"

shot=$(shoot "$window" win32-tobrek-new)
read -r cx cy cwidth cheight < <(client_area "$shot")
expect_eq "$cwidth $cheight" "576 576" "client size"
[ "$cy" -gt 0 ] || fail "no caption above the client area"
# The margin is black all round but for the caption at the top.
expect_eq "$(colours_in "$shot" "$cx" $((cy + 32)) 32 544)" "#000000" "left margin"
expect_eq "$(colours_in "$shot" $((cx + 544)) "$cy" 32 576)" "#000000" "right margin"
expect_eq "$(colours_in "$shot" "$cx" $((cy + 544)) 576 32)" "#000000" "bottom margin"
# Every cell shows the first one's tile, a raised one: lit from the top left.
mkdir "$E2E_ROOT/cells"
board="$E2E_ROOT/cells/board.png"
/usr/bin/convert "$shot" -crop "512x512+$((cx + 32))+$((cy + 32))" +repage "$board"
/usr/bin/convert "$board" -crop 32x32+0+0 +repage -write mpr:cell +delete -size 512x512 tile:mpr:cell "$E2E_ROOT/cells/tiled.png"
differing=$(/usr/bin/compare -metric AE "$board" "$E2E_ROOT/cells/tiled.png" null: 2>&1 || true)
expect_eq "$differing" "0" "pixels of the board unlike its first cell"
face=$(pixel "$board" 16 16)
[ "$(pixel "$board" 1 10)" != "$face" ] && [ "$(pixel "$board" 30 10)" != "$face" ] || fail "the cell has no border"
expect_eq "$(pixel "$board" 1 10)" "255,255,255" "the lit side of a covered cell"
kill "$PID"
wait_exit "$PID"

echo "== a board of mines only, lost with one click"
folder="$E2E_ROOT/遊び 場"
game_in "$folder"
settings_bytes 16 16 0 0 1/1 1 0 0 > "$folder/Data.ini"
# Wine's own trace of the media control interface: each command string and
# what it answered.
WINEDEBUG=+mci,+winmm start_exe "$folder" Tobrek.exe
window=$(wait_window "$PID")
expect_eq "$(lnk_target "$shortcut")" "$(windows_path "$folder")\\Tobrek.exe" "shortcut after the game moved"
shortcut_sum=$(sha256sum < "$shortcut")
touch -d '2001-01-01 00:00' "$shortcut"
xdotool mousemove --window "$window" $((cx + 32 + 16)) $((cy + 32 + 16)) sleep 0.05 click 1
wait_title "$window" "ゲームオーバー"
shot=$(shoot "$window" win32-tobrek-lost)
expect_eq "$(pixel "$shot" $((cx + 32 + 3)) $((cy + 32 + 3)))" "255,0,0" "red of the exploded cell"
expect_eq "$(pixel "$shot" $((cx + 32 + 16)) $((cy + 32 + 20)))" "0,0,0" "mine of the exploded cell"
expect_eq "$(pixel "$shot" $((cx + 64 + 16)) $((cy + 64 + 20)))" "0,0,0" "mine of another cell"
expect_eq "$(pixel "$shot" $((cx + 64 + 3)) $((cy + 64 + 3)))" "$face" "face of another mine's cell"

# The close box, at the right end of the caption.
xdotool mousemove --window "$window" $((cx + cwidth - 10)) $((cy / 2)) click 1
wait_exit "$PID"

echo "== the media-control strings and the wave player, as Wine answered them"
# From Wine's trace: "COMMAND => REPLY" for each string the game sent (with
# its reply buffer of 256 characters, 80 for the music loop's query; the
# calls Wine makes inside one, to open a device by its file, use others),
# "(no answer)" where the command failed; and each request to the wave
# player.
transcript=$(awk '
  function text(line) { sub(/^[^"]*L"/, "", line); sub(/"[^"]*$/, "", line); return line }
  function flush() { if (command != "") print command " => " reply; command = "" }
  /:trace:mci:mciSendStringW \(L"/ {
    if ($0 ~ /, (256|80), 0+\)$/) { flush(); command = text($0); reply = "(no answer)"; inner = 0 } else inner++
    next
  }
  /:trace:mci:mciSendStringW => 2\// { if (inner > 0) inner--; else reply = text($0); next }
  /:trace:winmm:MULTIMEDIA_PlaySound / {
    flush()
    print ($0 ~ /pszSound=.0+.? / ? "PlaySound nothing" : "PlaySound from memory") ", flags " substr($0, index($0, "fdwSound=") + 9)
  }
  END { flush() }' "$E2E_ROOT/Tobrek.exe.log" | sed 's/\\\\/\\/g; s/\\"/"/g')
echo "$transcript" > "$E2E_ROOT/mci-transcript.log"
d0=$(sed -n 's/^open \(.*\.mid\) type MPEGVideo2 => .*$/\1/p' <<< "$transcript")
m='C:\windows\Media\'
case "$d0" in
  "${m}flourish.mid" | "${m}onestop.mid" | "${m}town.mid") ;;
  *) fail "no music opened: $(grep '^open ' <<< "$transcript" | head -n 1)" ;;
esac
# Wine lists MPEGVideo2 second and opens no file with that type, but opens
# a file by its name when a command names it; closing one opened that way
# finds nothing open. The music loop's queries come once a second.
expected=$(printf '%s\n' \
  "sysinfo all quantity => 7" \
  "sysinfo all name  1 => MPEGVideo" \
  "sysinfo all name  2 => MPEGVideo2" \
  "open $d0 type MPEGVideo2 => (no answer)" \
  "open ${m}ir_end.wav type MPEGVideo2 => (no answer)" \
  "open ${m}Ir_begin.wav type MPEGVideo2 => (no answer)" \
  "open ${m}tada.wav type MPEGVideo2 => (no answer)" \
  "seek $d0 to start => " \
  "play $d0 => " \
  "stop $d0 => " \
  "PlaySound from memory, flags 00000005" \
  "PlaySound nothing, flags 00000005" \
  "stop $d0 => " "close $d0 => " \
  "stop ${m}ir_end.wav => " "close ${m}ir_end.wav => (no answer)" \
  "stop ${m}Ir_begin.wav => " "close ${m}Ir_begin.wav => (no answer)" \
  "stop ${m}tada.wav => " "close ${m}tada.wav => (no answer)")
expect_eq "$(grep -v '^status ' <<< "$transcript")" "$expected" "media-control transcript"
loop=$(grep '^status ' <<< "$transcript" | sort -u || true)
[ -z "$loop" ] || expect_eq "$loop" "status $d0 mode => playing" "the music loop's queries"
# The explosion Wine played: the game's own PCM image, mono, 8-bit, 22,050 Hz.
for fact in "ParentChunk ckid=RIFF fccType=WAVE cksize=000054DE" "nChannels=1" "nSamplesPerSec=22050" \
  "wBitsPerSample=8" "Chunk Found ckid=data fccType=00000000 cksize=00005488"; do
  grep -q "proc_PlaySound $fact" "$E2E_ROOT/Tobrek.exe.log" || fail "the wave player did not read $fact"
done
echo "== started again from the same folder, the shortcut is untouched"
# (After the transcript: this start's log takes the place of the last one's.)
start_exe "$folder" Tobrek.exe
window=$(wait_window "$PID")
expect_eq "$(sha256sum < "$shortcut")" "$shortcut_sum" "shortcut at the next start"
expect_eq "$(stat -c %Y "$shortcut")" "$(date -d '2001-01-01 00:00' +%s)" "time of the shortcut"
kill "$PID"
wait_exit "$PID"

echo "ok"
