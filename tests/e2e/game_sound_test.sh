# The real game's sound, written to a file by SDL's disk audio driver: with
# sound on, the music plays with the board, a lost game stops it and the
# explosion follows the click; muted, the same loss never even loads SDL.
source "$(dirname "$0")/lib.sh"

# The sound layer opens 44,100 Hz, 16-bit signed, stereo: 4 bytes a frame.
bytes_per_second=176400

file_size() { stat -c %s "$1" 2>/dev/null || echo 0; }
# holds FILE BYTES: the output has at least BYTES.
holds() { [ "$(file_size "$1")" -ge "$2" ]; }

# level FILE FROM LENGTH: "peak rms" of the samples in the byte range.
level() {
  od -An -v -td2 -j "$2" -N "$3" "$1" | awk '
    { for (k = 1; k <= NF; k++) { a = $k < 0 ? -$k : $k; if (a > peak) peak = a; sum += $k * $k; n++ } }
    END { printf "%d %d\n", peak, n ? sqrt(sum / n) : 0 }'
}

# maps_sdl PID: whether the process has SDL2 or SDL2_mixer loaded.
maps_sdl() { grep -q libSDL2 "/proc/$1/maps"; }

# lose_a_game MUTE FILE: plays a board of mines only with that mute setting
# and loses it by one click; with sound, sets BEFORE to the output's length
# at the click. Leaves the game running, in PID.
lose_a_game() {
  write_settings 9 9 0 0 1/1 1 1 "$1"
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2"
  start_program Tobrek
  local window
  window=$(wait_window "$PID")
  wait_title "$window" "ゲームスタート"
  [ "$1" = 1 ] || wait_until "half a second of output" holds "$2" $((bytes_per_second / 2))
  BEFORE=$(($(file_size "$2") / 4 * 4))
  click "$window" 48 48
  wait_title "$window" "ゲームオーバー"
  [ "$1" = 1 ] || wait_until "two seconds of output after the click" holds "$2" $((BEFORE + 2 * bytes_per_second))
}

end_game() {
  kill "$PID"
  wait_exit "$PID"
}

echo "== sound on: music, then the explosion, then silence"
out="$E2E_ROOT/sound-on.raw"
lose_a_game 0 "$out"
maps_sdl "$PID" || fail "the game plays without SDL loaded?"
end_game
read -r peak rms < <(level "$out" 0 "$BEFORE")
echo "music before the click: peak $peak, rms $rms"
[ "$rms" -ge 100 ] || fail "no music before the click (rms $rms)"
read -r peak rms < <(level "$out" "$BEFORE" "$bytes_per_second")
echo "second after the click: peak $peak, rms $rms"
# The explosion is close to full scale, well above the music.
[ "$peak" -ge 16000 ] || fail "no explosion in the second after the click (peak $peak)"
read -r peak rms < <(level "$out" $((BEFORE + bytes_per_second * 3 / 2)) $((bytes_per_second / 2)))
expect_eq "$peak" 0 "peak once the explosion is over (the music must have stopped)"

echo "== muted: the same loss is silent, and SDL is never loaded"
out="$E2E_ROOT/sound-off.raw"
lose_a_game 1 "$out"
sleep 0.5  # an explosion would have opened the output by now
! maps_sdl "$PID" || fail "the muted game has loaded SDL"
end_game
[ ! -e "$out" ] || fail "the muted game opened an output ($(file_size "$out") bytes)"

echo "ok"
