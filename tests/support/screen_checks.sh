# What both builds' end-to-end tests read off the X server and wait for:
# screenshots, pixels, plain comparisons, windows, titles and ends.
# Screenshots land in $E2E_SHOTS; a failure shows the tail of each log in
# $E2E_ROOT. $E2E_WINDOW_SETTLE, when set, is how long a window that just
# appeared is given before it is looked at.

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$E2E_ROOT"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}:" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# wait_until WHAT COMMAND...: polls COMMAND for up to 5 s.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

# wait_window PID: prints the id of the program's visible window.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      [ -z "${E2E_WINDOW_SETTLE:-}" ] || sleep "$E2E_WINDOW_SETTLE"
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window for pid $1"
}

# wait_title WINDOW TEXT: waits until the window's title reads TEXT.
wait_title() {
  local title=""
  for _ in $(seq 60); do
    title=$(xdotool getwindowname "$1" 2>/dev/null || true)
    [ "$title" = "$2" ] && return 0
    sleep 0.1
  done
  fail "title is '$title', expected '$2'"
}

# wait_exit PID: waits until the program has ended.
wait_exit() {
  local state
  for _ in $(seq 50); do
    state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ] && return 0
    sleep 0.1
  done
  fail "pid $1 is still running"
}

expect_eq() {
  [ "$1" = "$2" ] || fail "${3:-value}: got '$1', expected '$2'"
}

# shoot WINDOW NAME: takes a screenshot of the window; prints its path.
shoot() {
  local file="$E2E_SHOTS/$2.png"
  /usr/bin/import -silent -window "$1" "$file"
  echo "$file"
}

# shoot_settled WINDOW NAME: as shoot, once the window has been painted:
# two shots in a row alike and not of one colour. A window is mapped
# before its first paint reaches the screen.
shoot_settled() {
  local file="$E2E_SHOTS/$2.png" earlier="$E2E_SHOTS/$2.earlier.png"
  /usr/bin/import -silent -window "$1" "$earlier"
  for _ in $(seq 50); do
    sleep 0.1
    /usr/bin/import -silent -window "$1" "$file"
    if [ "$(/usr/bin/compare -metric AE "$earlier" "$file" null: 2>&1 || true)" = "0" ] &&
      [ "$(/usr/bin/convert "$file" -format '%k' info:)" -gt 1 ]; then
      rm -f "$earlier"
      echo "$file"
      return 0
    fi
    mv "$file" "$earlier"
  done
  fail "the window $1 never settled"
}

# pixel FILE X Y: prints the colour at (X, Y) as "r,g,b".
pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# dark_box FILE X Y WIDTH HEIGHT: prints "width height x y" of the smallest
# box, inside that area and relative to it, holding every pixel darker
# than a quarter of full brightness.
dark_box() {
  /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 25% -negate \
    -bordercolor black -border 1 -trim -format '%w %h %[fx:page.x-1] %[fx:page.y-1]\n' info:
}
