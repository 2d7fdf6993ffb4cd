# The Debian package that CPack makes from the build tree: its control
# fields, dpkg takes it (設定 and all), and unpacked with dpkg-deb it runs
# in place, read-only, for an unprivileged user. (lintian looks at the
# package scripts/package makes: tests/scripts/package_test.sh.)
source "$(dirname "$0")/installed_programs.sh"

echo "== cpack makes the package"
cpack --config "$TOBREK_BINARY_DIR/CPackConfig.cmake" -B "$E2E_ROOT/cpack" > "$E2E_ROOT/cpack.log" 2>&1 ||
  fail "cpack failed"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$TOBREK_BINARY_DIR/CPackConfig.cmake")
deb="$E2E_ROOT/cpack/tobrek_$version-1_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$E2E_ROOT/cpack")"
expect_eq "$(dpkg-deb -f "$deb" Package Version Section Homepage)" \
  "Package: tobrek"$'\n'"Version: $version-1"$'\n'"Section: games"$'\n'"Homepage: https://tobrek.github.io/" \
  "control fields"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic fonts-dejavu-core timgm6mb-soundfont libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
  grep -q "\(^\|, \)$needed\( (\|,\|$\)" <<< "$depends" || fail "Depends lacks $needed: $depends"
done

echo "== dpkg installs it into a root of its own"
dpkg_root="$E2E_ROOT/dpkg-root"
mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
touch "$dpkg_root/var/lib/dpkg/status"
dpkg --root="$dpkg_root" --log=/dev/null --force-depends -i "$deb" > "$E2E_ROOT/dpkg.log" 2>&1 || fail "dpkg -i failed"
[ -x "$dpkg_root/usr/lib/tobrek/bin/設定" ] || fail "dpkg did not install 設定"

echo "== unpacked with dpkg-deb, it runs in place"
unpacked="$E2E_ROOT/unpacked"
dpkg-deb -x "$deb" "$unpacked"
expect_install_files "$unpacked/usr" games
chmod -R a-w "$unpacked"
expect_programs_run "$unpacked/usr" games

echo "ok"
