# The settings program as a screen reader hears it: its accessibility tree
# over AT-SPI on a session bus of the test's own, every control named by
# its caption.
source "$(dirname "$0")/lib.sh"

# A private session bus; the accessibility bus starts on it when asked.
bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3> "$E2E_ROOT/bus.pid")
E2E_PIDS+=("$(cat "$E2E_ROOT/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$bus_address
# Qt speaks to the accessibility bus whether or not a reader says it listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's Python, which holds the AT-SPI bindings.
tree() { /usr/bin/python3 "$(dirname "$0")/accessibility_tree.py" "$@"; }

start_program 設定
WINDOW=$(wait_window "$PID")
wait_title "$WINDOW" "設定"
tree TobrekSettings > "$E2E_ROOT/tree.txt" || fail "no accessibility tree for 設定"
cat "$E2E_ROOT/tree.txt"
# The accessibility bus started for the reader goes with the test.
launcher=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2> /dev/null | awk '/uint32/ {print $2}') || true
if [ -n "$launcher" ]; then E2E_PIDS+=("$launcher"); fi

# expect_named ROLE NAME [COUNT]: COUNT objects (default 1) of ROLE are named NAME.
expect_named() {
  local found
  found=$(awk -F'\t' -v role="$1" -v name="$2" '{sub(/^ */, "", $1)} $1 == role && $2 == name' "$E2E_ROOT/tree.txt" | wc -l)
  expect_eq "$found" "${3:-1}" "$1 named $2"
}

expect_named frame 設定
for caption in 横のマスの数 縦のマスの数 ヒント "制限時間(秒)" 爆弾の出現率; do
  expect_named "scroll bar" "$caption"
  expect_named text "$caption"
done
expect_named panel "爆弾の出現率・爆弾の数"
expect_named panel ボードの選択
for option in 爆弾の出現率 爆弾の数 銀 銀と青 緑; do expect_named "radio button" "$option"; done
for box in プログラムを起動 音を消す; do expect_named "check box" "$box"; done
for button in OK キャンセル; do expect_named "push button" "$button"; done

# Nothing a screen reader can reach is left without a name.
unnamed=$(awk -F'\t' '$2 == ""' "$E2E_ROOT/tree.txt")
expect_eq "$unnamed" "" "objects without a name"
echo "settings accessibility: every control named"
