#!/usr/bin/env bash
# ctest fixture of the Wine tests: "start" makes a fresh Wine prefix and keeps
# one wineserver running for the whole suite; "stop" ends it and removes the
# prefix.
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
case $action in
  start)
    # A server left by an interrupted run would outlive its deleted prefix.
    [ -d "$WINEPREFIX" ] && wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Wine's background processes keep the streams they get open, so give them
    # none of ctest's.
    wineserver -p </dev/null >/dev/null 2>&1
    wine wineboot </dev/null >/dev/null 2>&1 || true
    ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    ;;
esac
