#!/usr/bin/env bash
# Runs a Windows program under Wine in the test bed: the emulator CTest
# puts in front of every .exe of the Windows build.
#   wine_run.sh WINE_FOLDER PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export TOBREK_WINE_ROOT=$1
shift
# The prefix is made by the wine.server.start fixture every test requires.
source "$(dirname "$0")/wine_env.sh"

# Into a file, not a pipe: a pipe's reader waits for Wine long after the
# program has ended.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine_do wine "$@" > "$output" 2>&1 || status=$?
cat "$output"
exit $status
