# The Wine test bed: a private prefix and a private Japanese locale under
# the build folder, so no run touches ~/.wine or the system's locales.
# Source with TOBREK_WINE_ROOT set to that folder; run Windows programs
# with `wine_do COMMAND...`.
: "${TOBREK_WINE_ROOT:?set TOBREK_WINE_ROOT to the Wine folder of the build}"
# Wine takes only an absolute prefix.
TOBREK_WINE_ROOT=$(realpath -m "$TOBREK_WINE_ROOT")

export WINEPREFIX="$TOBREK_WINE_ROOT/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# winemenubuilder writes Linux launchers for what it sees installed; Mono
# and Gecko would ask to be downloaded while the prefix is made.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# Wine takes its ANSI code page from LC_CTYPE (LC_ALL first, LANG last), and
# only from a locale the C library can load: ja_JP.UTF-8 gives 932, which
# Japanese file names and captions need. Only the Wine processes get it, so
# this shell does not warn about a locale it cannot load.
WINE_LOCALE=ja_JP.UTF-8
WINE_ENV=(LOCPATH="$TOBREK_WINE_ROOT/locale" LC_ALL="$WINE_LOCALE" LANG="$WINE_LOCALE")

wine_do() {
  env "${WINE_ENV[@]}" "$@"
}

# What the prefix is made with; a change makes it anew.
wine_registry_settings() {
  # "ＭＳ ゴシック" is drawn with IPAGothic, which has its metrics. Windows
  # outside a window manager's care close at once instead of after a wait.
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '"ＭＳ ゴシック"="IPAGothic"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' ''
}

# Wine's own fonts (Debian's fonts-wine: Marlett draws the caption buttons
# and scroll arrows, Tahoma the dialogs) are not found unless they lie in
# the prefix's font folder.
WINE_FONTS=/usr/share/wine/fonts

wine_fingerprint() {
  { wine --version; echo "$WINE_LOCALE"; wine_registry_settings; ls "$WINE_FONTS"; echo "private user folders"; } |
    sha256sum | cut -d' ' -f1
}

# Wine links the user's Desktop, Documents and the like to the Linux home
# folder; the programs' shortcuts would land there. Each becomes a real,
# empty folder inside the prefix.
wine_private_user_folders() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    [ -L "$link" ] || continue
    unlink "$link" && mkdir "$link"
  done
}

# Makes the locale and the prefix unless they are there with today's
# settings. Parallel callers wait for the first one.
wine_ensure_prefix() {
  mkdir -p "$TOBREK_WINE_ROOT"
  (
    flock 9
    local stamp="$TOBREK_WINE_ROOT/prefix.stamp" fingerprint
    fingerprint=$(wine_fingerprint)
    if [ ! -d "$TOBREK_WINE_ROOT/locale/$WINE_LOCALE" ]; then
      mkdir -p "$TOBREK_WINE_ROOT/locale"
      localedef -i ja_JP -f UTF-8 "$TOBREK_WINE_ROOT/locale/$WINE_LOCALE" ||
        { echo "wine: could not make the $WINE_LOCALE locale" >&2; exit 1; }
    fi
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$fingerprint" ] && [ -f "$WINEPREFIX/user.reg" ] && exit 0

    local log="$TOBREK_WINE_ROOT/prefix.log"
    echo "wine: making the prefix $WINEPREFIX" >&2
    wineserver -k 2> /dev/null || true
    rm -rf "$WINEPREFIX" "$stamp"
    # The Unicode form of a .reg file is UTF-16 with a byte order mark.
    wine_registry_settings | iconv -f UTF-8 -t UTF-16 > "$TOBREK_WINE_ROOT/settings.reg"
    if ! { wine_do wineboot -i && wine_do wine regedit /S "$TOBREK_WINE_ROOT/settings.reg" &&
      ln -sf "$WINE_FONTS"/* "$WINEPREFIX/drive_c/windows/Fonts/" && wine_private_user_folders; } > "$log" 2>&1; then
      echo "wine: making the prefix failed:" >&2
      cat "$log" >&2
      exit 1
    fi
    # The server writes the registry to the prefix when it ends.
    wineserver -k 2> /dev/null || true
    wineserver -w
    echo "$fingerprint" > "$stamp"
  ) 9> "$TOBREK_WINE_ROOT/prefix.lock"
}
