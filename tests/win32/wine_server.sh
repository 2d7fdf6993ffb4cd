#!/usr/bin/env bash
# Starts or stops the one Wine server of a test run. A server kept alive
# for the whole run saves every program the start of its own, and without
# it connections are now and then reset.
#   wine_server.sh WINE_FOLDER start|stop
set -euo pipefail
export TOBREK_WINE_ROOT=$1
source "$(dirname "$0")/wine_env.sh"
case $2 in
  start)
    wine_ensure_prefix
    # A server left by an interrupted run would refuse a second one.
    wineserver -k 2> /dev/null || true
    wineserver -w
    # Its output would hold the caller's pipe open for as long as it lives.
    wine_do wineserver -p > /dev/null 2>&1 < /dev/null
    ;;
  stop) wineserver -k 2> /dev/null || true ;;
  *) echo "usage: $0 WINE_FOLDER start|stop" >&2; exit 2 ;;
esac
