# `cmake --install` into a staging folder (DESTDIR): the program folder in
# lib/tobrek, the commands linking into it, the desktop's files beside;
# then, made read-only, the install runs for an unprivileged user.
source "$(dirname "$0")/installed_programs.sh"

root="$E2E_ROOT/root"
echo "== install with DESTDIR"
install_into "$root"
expect_install_files "$root/usr" bin

chmod -R a-w "$root"
expect_programs_run "$root/usr" bin

echo "ok"
