# scripts/package run in two fresh clones of the commit checked out (HEAD;
# changes not committed are not in it), at two different places, in two
# different umasks and time zones: the packages are the same bytes, and
# every member of each is the commit's time and root's, in name order.
# The packages are made by building only what the install takes, so this
# also shows that `cmake --install` works right after such a build.
set -euo pipefail
: "${TOBREK_SOURCE_DIR:?run through ctest}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$TOBREK_SOURCE_DIR" rev-parse HEAD)
epoch=$(git -C "$TOBREK_SOURCE_DIR" log -1 --format=%ct "$commit")
commit_time=$(date -u -d "@$epoch" '+%F %T')
[ -z "$(git -C "$TOBREK_SOURCE_DIR" status --porcelain --untracked-files=no)" ] ||
  echo "note: the changes not committed are not in what is packed here"

# clone FOLDER: a checkout of the commit of its own.
clone() {
  git clone -q --no-checkout "$TOBREK_SOURCE_DIR" "$1"
  git -C "$1" checkout -q --detach "$commit"
}
first="$work/first"
second="$work/a second place/clone"
clone "$first"
(umask 002 && clone "$second")

echo "== scripts/package in each clone"
# Side by side, to take half the time.
(cd "$first" && env -u SOURCE_DATE_EPOCH TZ=UTC scripts/package > "$work/first.log" 2>&1) &
first_pid=$!
(umask 002 && cd "$second" && env -u SOURCE_DATE_EPOCH TZ=Asia/Tokyo scripts/package > "$work/second.log" 2>&1) &
second_pid=$!
wait "$first_pid" || { tail -n 40 "$work/first.log"; fail "scripts/package failed in the first clone"; }
wait "$second_pid" || { tail -n 40 "$work/second.log"; fail "scripts/package failed in the second clone"; }

packages=$(cd "$first/dist" && ls)
[ "$packages" = "$(cd "$second/dist" && ls)" ] || fail "different packages: $packages / $(cd "$second/dist" && ls)"
for kind in .deb .tar.gz .zip; do
  grep -q -- "$kind\$" <<< "$packages" || fail "no $kind among $packages"
done

# in_name_order: the listing on stdin is in the order of its names' parts,
# which is how tar's --sort=name and dpkg's own packages order them.
in_name_order() {
  local listing
  listing=$(cat)
  [ "$listing" = "$(tr '/' '\001' <<< "$listing" | LC_ALL=C sort | tr '\001' '/')" ]
}

# expect_tar_times WHAT TAR: every member of the gzipped TAR at the
# commit's time, owned by root (0:0).
expect_tar_times() {
  local listing
  listing=$(TZ=UTC tar --numeric-owner --full-time -tvzf "$2")
  [ -n "$listing" ] || fail "$1 is empty"
  awk -v when="$commit_time" '$2 != "0/0" || $4 " " $5 != when { print; bad = 1 } END { exit bad }' <<< "$listing" ||
    fail "members of $1 not root's or not at $commit_time"
}

echo "== byte for byte the same"
for package in $packages; do
  cmp "$first/dist/$package" "$second/dist/$package" || fail "$package differs between the two clones"
done

echo "== the Debian package"
deb="$first/dist/$(grep '\.deb$' <<< "$packages")"
unpacked="$work/deb"
mkdir "$unpacked"
(cd "$unpacked" && ar x "$deb")
# The ar archive's members, read from their headers: name, time, owner
# and group, one line each.
offset=8
members=""
while [ "$offset" -lt "$(stat -c %s "$deb")" ]; do
  header=$(dd if="$deb" bs=1 skip="$offset" count=60 status=none)
  members+="$(tr -s ' ' <<< "${header:0:16} ${header:16:12} ${header:28:6} ${header:34:6}" | sed 's/ $//')"$'\n'
  size=$(tr -d ' ' <<< "${header:48:10}")
  offset=$((offset + 60 + size + size % 2))
done
expected=""
for member in debian-binary control.tar.gz data.tar.gz; do expected+="$member $epoch 0 0"$'\n'; done
[ "$members" = "$expected" ] || fail "members of the .deb: $members"
expect_tar_times control.tar.gz "$unpacked/control.tar.gz"
[ "$(tar -tzf "$unpacked/control.tar.gz" | tr '\n' ' ')" = "./md5sums ./control " ] ||
  fail "control.tar.gz holds $(tar -tzf "$unpacked/control.tar.gz")"
expect_tar_times data.tar.gz "$unpacked/data.tar.gz"
tar -tzf "$unpacked/data.tar.gz" | in_name_order || fail "the members of data.tar.gz are not in name order"

echo "== lintian: no error, no warning but the first upload's"
# The pedantic tags that the README's packaging notes give a reason for;
# any other tag fails.
accepted='^(W: tobrek: initial-upload-closes-no-bugs |P: tobrek: image-file-in-usr-lib |P: tobrek: repeated-path-segment tobrek )'
# lintian wants no root: the nobody account gets a home of its own here.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
mkdir -p "$work/home"
[ "$(id -u)" -ne 0 ] || chown 65534:65534 "$work/home"
status=0
HOME="$work/home" "${as_user[@]}" lintian --pedantic --display-info "$deb" > "$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian ended with $status"
unexpected=$(grep -Ev "$accepted" "$work/lintian.log" || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"

echo "== the portable archive"
tarball="$first/dist/$(grep '\.tar\.gz$' <<< "$packages")"
expect_tar_times "the portable archive" "$tarball"
tar -tzf "$tarball" | in_name_order || fail "the members of the portable archive are not in name order"

# Its read-me names for apt every package the programs need beyond the
# base system: the .deb's dependencies, found by the package's own scan.
mkdir "$work/portable"
tar -xzf "$tarball" -C "$work/portable"
# A portable folder keeps Data.ini beside its programs: it bears no
# install's mark.
[ -z "$(find "$work/portable" -name installed)" ] || fail "the portable archive bears the install's mark"
readme=$(find "$work/portable" -mindepth 2 -maxdepth 2 -name README.txt)
[ -n "$readme" ] || fail "no README.txt at the top of the portable archive"
needs=$(sed -n 's/^ *sudo apt install //p' "$readme" | sort -u)
[ "$(wc -l <<< "$needs")" -eq 1 ] || fail "the read-me names the packages in more than one way: $needs"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/ *(.*//; s/^ *//' | grep -vxE 'libc6|libgcc-s1|libstdc\+\+6')
[ "$(tr ' ' '\n' <<< "$needs" | sort)" = "$(sort <<< "$depends")" ] ||
  fail "the read-me names: $needs; the package depends on: $(tr '\n' ' ' <<< "$depends")"
sed -n 's/^ *sudo apt install //p' "$TOBREK_SOURCE_DIR/README.md" | grep -qxF "$needs" ||
  fail "README.md does not name: $needs"

# expect_zip_entries WHAT ZIP: every entry of ZIP root's, timed at the
# commit in its extra fields and when unpacked, in name order.
expect_zip_entries() {
  local listing stamps offset times entry
  listing=$(cmake -E tar tvf "$2")
  awk '$3 != 0 || $4 != 0 { print; bad = 1 } END { exit bad }' <<< "$listing" || fail "$1: entries not root's"
  # The times of each entry's extra field (modified, accessed, changed), in
  # its local header and in the central directory.
  stamps=0
  while IFS=: read -r offset _; do
    times=$(od -An -tu4 -j $((offset + 5)) -N12 "$2" | xargs)
    [ "$times" = "$epoch $epoch $epoch" ] || fail "an entry of $1 is timed $times, not $epoch"
    stamps=$((stamps + 1))
  done < <(LC_ALL=C grep -obUaP 'UT\x0d\x00\x07' "$2")
  [ "$stamps" -ge "$(cmake -E tar tf "$2" | wc -l)" ] || fail "$1: entries without their times"
  rm -rf "$work/zip"
  mkdir "$work/zip"
  (cd "$work/zip" && cmake -E tar xf "$2")
  while read -r entry; do
    [ "$(stat -c %Y "$work/zip/$entry")" = "$epoch" ] || fail "$1: $entry is not at the commit's time"
  done < <(cmake -E tar tf "$2")
  cmake -E tar tf "$2" | in_name_order || fail "$1: the entries are not in name order"
}

echo "== the Windows zip"
zip="$first/dist/$(grep 'windows.*\.zip$' <<< "$packages")"
expect_zip_entries "the Windows zip" "$zip"
# A read-me every Notepad reads: UTF-8 marked as such, Windows line ends.
readme=$(find "$work/zip" -mindepth 2 -maxdepth 2 -name README.txt)
[ -n "$readme" ] || fail "no README.txt in the zip"
[ "$(head -c 3 "$readme" | od -An -tx1 | xargs)" = "ef bb bf" ] || fail "the zip's README.txt is not marked as UTF-8"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l < "$readme")" ] || fail "the zip's README.txt has lines without CR LF"
# Each listing is read whole: a grep -q that stops at its match would leave
# the lister writing into a closed pipe, which pipefail counts as a failure.
folders=$(cmake -E tar tf "$zip" | sed 's|/[^/]*$||' | sort -u)
grep -qx "tobrek-[^/]*-windows-x86_64" <<< "$folders" || fail "the zip is not one folder"

echo "== the web zip"
zip="$first/dist/$(grep 'web\.zip$' <<< "$packages")"
expect_zip_entries "the web zip" "$zip"
entries=$(cmake -E tar tf "$zip")
for page in index.html settings.html tobrek.wasm settings.wasm service-worker.js manifest.webmanifest ipag.ttf; do
  grep -qx "tobrek-[^/]*-web/$page" <<< "$entries" || fail "the web zip has no $page"
done
echo "ok"
