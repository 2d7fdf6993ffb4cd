# An installed copy never writes into its own folder, whoever runs it, even
# where it may: 設定 started by root stores root's settings in root's own
# ~/.config/tobrek, then a user's 設定 stores the user's in the user's; the
# install keeps exactly its files. Installed by dpkg and used by root, the
# package purged leaves nothing behind.
source "$(dirname "$0")/installed_programs.sh"

root="$E2E_ROOT/root"
install_into "$root"
root_home="$E2E_ROOT/root-home"
mkdir -p "$root_home/Desktop" "$root_home/run"
chmod 700 "$root_home" "$root_home/run"

# start_as_root NAME COMMAND...: starts COMMAND as root with a home of its
# own; sets PID.
start_as_root() {
  local name=$1
  shift
  env -u XDG_CONFIG_HOME HOME="$root_home" XDG_RUNTIME_DIR="$root_home/run" "$@" > "$E2E_ROOT/$name.log" 2>&1 &
  PID=$!
  E2E_PIDS+=("$PID")
}

# save_with START PREFIX COMMANDS CLICKS...: OK in 設定 of the install at
# PREFIX, started with START after CLICKS (ok_in_settings); then ends the
# game that 設定 starts.
save_with() {
  local start=$1 prefix=$2 commands=$3
  shift 3
  ok_in_settings "$start" "$prefix/$commands/tobrek-settings" "$@"
  wait_started "$prefix/lib/tobrek/bin/Tobrek"
  kill "$PID"
  wait_exit "$PID"
}

width_down="80 60"
roots="$root_home/.config/tobrek/Data.ini"
users="$USER_HOME/.config/tobrek/Data.ini"

echo "== root's OK stores root's settings in root's own folder"
save_with start_as_root "$root/usr" bin "$width_down"
settings_bytes 17 16 0 0 1/5 1 1 0 > "$E2E_ROOT/roots.ini"
[ -f "$roots" ] || fail "no $roots"
cmp "$roots" "$E2E_ROOT/roots.ini" || fail "$roots does not hold root's 17 x 16 board"
expect_eq "$(stat -c '%U %a' "$root_home/.config/tobrek")" "root 700" "owner and mode of root's settings folder"
expect_install_files "$root/usr" bin

echo "== a user's OK stores the user's settings in the user's folder"
save_with start_as_user "$root/usr" bin "$width_down" "$width_down"
settings_bytes 18 16 0 0 1/5 1 1 0 > "$E2E_ROOT/users.ini"
[ -f "$users" ] || fail "no $users"
cmp "$users" "$E2E_ROOT/users.ini" || fail "$users does not hold the user's 18 x 16 board"
expect_eq "$(stat -c '%u %a' "$USER_HOME/.config/tobrek")" "$USER_ID 700" "owner and mode of the user's folder"
cmp "$roots" "$E2E_ROOT/roots.ini" || fail "the user's save changed root's settings"
expect_install_files "$root/usr" bin

echo "== root, with the user's home kept, is told and stores nothing"
env -u XDG_CONFIG_HOME HOME="$USER_HOME" XDG_RUNTIME_DIR="$root_home/run" "$root/usr/bin/tobrek-settings" \
  > "$E2E_ROOT/settings-kept-home.log" 2>&1 &
PID=$!
E2E_PIDS+=("$PID")
window=$(wait_window "$PID")
wait_title "$window" "設定"
read -r x y <<< "$OK_BUTTON"
click "$window" "$x" "$y"
# 設定 stays open and shows the reason in a box of its own.
windows_of() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge 2 ]; }
wait_until "the message beside 設定" windows_of "$PID"
kill "$PID"
wait_exit "$PID"
cmp "$users" "$E2E_ROOT/users.ini" || fail "root wrote into the user's folder"
expect_install_files "$root/usr" bin

echo "== installed by dpkg and saved into by root, the purged package leaves nothing"
cpack --config "$TOBREK_BINARY_DIR/CPackConfig.cmake" -B "$E2E_ROOT/cpack" > "$E2E_ROOT/cpack.log" 2>&1 ||
  fail "cpack failed"
dpkg_root="$E2E_ROOT/dpkg-root"
mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
touch "$dpkg_root/var/lib/dpkg/status"
dpkg --root="$dpkg_root" --log=/dev/null --force-depends -i "$E2E_ROOT"/cpack/*.deb > "$E2E_ROOT/dpkg.log" 2>&1 ||
  fail "dpkg -i failed"
rm -rf "$root_home/.config"
save_with start_as_root "$dpkg_root/usr" games
[ -f "$roots" ] || fail "no $roots"
dpkg --root="$dpkg_root" --log=/dev/null --purge tobrek >> "$E2E_ROOT/dpkg.log" 2>&1 || fail "dpkg --purge failed"
# Only dpkg's own records stay in its root.
left=$(cd "$dpkg_root" && find . -mindepth 1 -path ./var -prune -o -print)
expect_eq "$left" "" "what the purged package left"

echo "ok"
