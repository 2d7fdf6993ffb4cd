# What both builds' end-to-end tests read off the X server (sourced after
# the suite defines `fail`): screenshots, pixels and plain comparisons.
# Screenshots land in $E2E_SHOTS.

expect_eq() {
  [ "$1" = "$2" ] || fail "${3:-value}: got '$1', expected '$2'"
}

# shoot WINDOW NAME: takes a screenshot of the window; prints its path.
shoot() {
  local file="$E2E_SHOTS/$2.png"
  /usr/bin/import -silent -window "$1" "$file"
  echo "$file"
}

# pixel FILE X Y: prints the colour at (X, Y) as "r,g,b".
pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
