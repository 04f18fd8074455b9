#!/usr/bin/env bash
# As a user would: start the editor on a project from another folder under a
# virtual display, press Ctrl+G, and check that the "Progress Console" appears,
# both launchers land beside the project (a relative name such as out/shop.exe
# too, not in the start folder) and no work
# file stays in TMPDIR. Run under xvfb-run; needs xdotool.
# Usage: generate-as-user.sh <program folder>
set -euo pipefail

program_folder=$1
work=$(mktemp -d)
editor_pid=""
cleanup() {
  if [ -n "$editor_pid" ]; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/session-steps.sh"

mkdir -p "$work/project/out" "$work/start" "$work/tmp" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
printf '\xef\xbb\xbf[Corvane Project Definition]\r\nTargetExe=out/shop.exe\r\nTargetExe64=shop64.exe\r\nClasspath=lib\\shop.jar\r\nAppClass=com.example.Shop\r\n' \
  > "$work/project/shop.cvp"

# A user who has answered the association question before.
mkdir -p "$work/home/.config/Brenmoor"
printf '[Corvane]\nCheckAssociation=0\n' > "$work/home/.config/Brenmoor/Corvane.ini"

cd "$work/start"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb \
  "$program_folder/corvane" "$work/project/shop.cvp" &
editor_pid=$!

main_window=$(timeout 60 xdotool search --sync --name "^Corvane - $work/project/shop.cvp\$" | head -1) ||
  fail "the main window did not appear"
xdotool windowfocus --sync "$main_window"
xdotool key --clearmodifiers ctrl+g

timeout 60 xdotool search --sync --onlyvisible --name '^Progress Console$' >/dev/null ||
  fail "the Progress Console did not appear"
wait_for test -s "$work/project/shop64.exe" || fail "the launchers were not written beside the project"
test -s "$work/project/out/shop.exe" || fail "the 32-bit launcher is missing from out/ beside the project"
[ -z "$(ls -A "$work/start")" ] || fail "files in the start folder: $(ls -A "$work/start")"
wait_for sh -c "[ -z \"\$(ls -A '$work/tmp')\" ]" || fail "work files left in TMPDIR: $(ls -A "$work/tmp")"
kill -0 "$editor_pid" || fail "the editor ended"
echo "ok: both launchers beside the project, TMPDIR empty"
