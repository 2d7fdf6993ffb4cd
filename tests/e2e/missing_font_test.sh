# Without a font that writes Japanese every text of the programs shows as
# boxes: each program says why, on standard error and in a message box of
# its own, and goes on. With the font nothing is said.
source "$(dirname "$0")/lib.sh"

notice="Tobrek: no Japanese font"
# A font configuration that knows Latin fonts only, as a desktop without
# Japanese fonts has them (DejaVu comes with fontconfig's own package).
mkdir -p "$E2E_ROOT/latin-fonts" "$E2E_ROOT/font-cache"
[ -d /usr/share/fonts/truetype/dejavu ] && ln -s /usr/share/fonts/truetype/dejavu "$E2E_ROOT/latin-fonts/"
cat > "$E2E_ROOT/fonts.conf" << CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$E2E_ROOT/latin-fonts</dir>
  <cachedir>$E2E_ROOT/font-cache</cachedir>
</fontconfig>
CONF

for name in Tobrek 設定; do
  echo "== $name without a Japanese font"
  FONTCONFIG_FILE="$E2E_ROOT/fonts.conf" start_program "$name"
  wait_window "$PID" > /dev/null
  box=""
  for _ in $(seq 50); do
    box=$(xdotool search --all --onlyvisible --pid "$PID" --name "^$notice\$" 2> /dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$name shows no notice of the missing font"
  shoot "$box" "missing_font_$name" > /dev/null
  grep -q "sudo apt install fonts-ipafont-gothic" "$E2E_ROOT/$name.log" || fail "$name says nothing on standard error"
  # The program's own window is still there beside it.
  [ "$(xdotool search --onlyvisible --pid "$PID" 2> /dev/null | wc -l)" -ge 2 ] || fail "$name has no window of its own"
  kill "$PID"
  wait_exit "$PID"
done

echo "== with the font, nothing is said"
for name in Tobrek 設定; do
  start_program "$name"
  window=$(wait_window "$PID")
  # The notice would come right after the first frame.
  sleep 0.5
  [ -z "$(xdotool search --all --onlyvisible --pid "$PID" --name "^$notice\$" 2> /dev/null || true)" ] ||
    fail "$name tells of a missing font that is there"
  ! grep -q "fonts-ipafont-gothic" "$E2E_ROOT/$name.log" || fail "$name warns on standard error"
  kill "$PID"
  wait_exit "$PID"
done
echo "ok"
