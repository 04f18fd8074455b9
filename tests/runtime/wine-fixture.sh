#!/usr/bin/env bash
# ctest fixture of the Wine tests: "start" makes a fresh Wine prefix, keeps
# one wineserver running for the whole suite and, where Xvfb exists, starts a
# virtual display whose number it writes to <prefix>-display; "stop" ends
# them and removes the prefix.
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
display_file=$WINEPREFIX-display
xvfb_pid_file=$WINEPREFIX-xvfb.pid

stop_display() {
  if [ -f "$xvfb_pid_file" ]; then
    kill "$(cat "$xvfb_pid_file")" 2>/dev/null || true
  fi
  rm -f "$xvfb_pid_file" "$display_file"
}

case $action in
  start)
    # A server left by an interrupted run would outlive its deleted prefix.
    [ -d "$WINEPREFIX" ] && wineserver -k </dev/null >/dev/null 2>&1 || true
    stop_display
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if command -v Xvfb >/dev/null; then
      Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" </dev/null >/dev/null 2>&1 &
      echo $! >"$xvfb_pid_file"
      for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
      export DISPLAY=:$(cat "$display_file")
    fi
    # Wine's background processes keep the streams they get open, so give them
    # none of ctest's.
    wineserver -p </dev/null >/dev/null 2>&1
    wine wineboot </dev/null >/dev/null 2>&1 || true
    ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    stop_display
    rm -rf "$WINEPREFIX"
    ;;
esac
