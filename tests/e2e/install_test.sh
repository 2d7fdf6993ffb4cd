# `cmake --install` into a staging folder (DESTDIR): the program folder in
# lib/tobrek, the commands linking into it, the desktop's files beside;
# then, made read-only, the install runs for an unprivileged user, whose
# launchers from an earlier package it takes over.
source "$(dirname "$0")/installed_programs.sh"

root="$E2E_ROOT/root"
echo "== install with DESTDIR"
install_into "$root"
expect_install_files "$root/usr" bin

chmod -R a-w "$root"
# The user had the Debian package before: its programs made launchers that
# name the themed icons, which went with the package. This copy's programs
# correct them to start themselves and to show their own icon files.
for name in Tobrek 設定; do
  id=$GAME_ID
  [ "$name" = Tobrek ] || id=$SETTINGS_ID
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec="/usr/lib/tobrek/bin/%s"\nTerminal=false\nIcon=%s\n' \
    "$name" "$name" "$id" > "$USER_HOME/Desktop/$name.desktop"
done
chown "$USER_ID:$GROUP_ID" "$USER_HOME/Desktop/"*.desktop
expect_programs_run "$root/usr" bin

echo "ok"
