#!/usr/bin/env bash
# The editor as a user meets it on an X display (run under xvfb-run): the
# association question on a fresh start with a project, Ctrl+W, a later start
# handing its project to the running editor, Ctrl+E, and the welcome dialog.
# Usage: desktop_session.sh <corvane program>
set -euo pipefail

corvane=$(readlink -f "$1")
work=$(mktemp -d)
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_DATA_DIRS=$work/system XDG_CONFIG_DIRS=$work/system-config XDG_RUNTIME_DIR=$work/run
export CORVANE_SETTINGS_FILE=$work/settings.ini
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/projects"
chmod 700 "$XDG_RUNTIME_DIR"

source "$(dirname "$0")/session-steps.sh"

# A loaded machine (the Wine tests run beside this one, the editor is built
# with sanitizers) can take many seconds for what takes a blink alone, so
# every step waits for its condition, never for a fixed time, up to 60 s.

# The id of the first window whose title matches, waiting up to 60 s.
window() { timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# True once no visible window's title matches.
gone() { ! xdotool search --onlyvisible --name "$1" > /dev/null; }

# Types keys into a window (there is no window manager to activate it).
keys() {
  local id=$1; shift
  xdotool windowfocus --sync "$id"
  xdotool key --clearmodifiers "$@"
}

write_project() {
  printf '\xef\xbb\xbf[Corvane Project Definition]\nTargetExe=%s.exe\nClasspath=%s.jar\nAppClass=com.example.%s\n' \
    "$2" "$2" "$2" > "$1"
}
write_project "$work/projects/a.cvp" a
write_project "$work/projects/b.cvp" b
cd "$work/projects"

echo "A fresh start with a project asks about the association; Yes writes it."
# An earlier version named its MIME package differently; Yes replaces it.
mkdir -p "$XDG_DATA_HOME/mime/packages"
echo '<mime-info/>' > "$XDG_DATA_HOME/mime/packages/corvane-project.xml"
"$corvane" a.cvp &
editor_pid=$!
question=$(window '^Corvane File Association Check$') || fail "no association question"
keys "$question" Return
# The files are written one after another: each is waited for on its own.
wait_for test -f "$XDG_DATA_HOME/applications/corvane.desktop" || fail "no desktop entry written"
wait_for test -f "$XDG_DATA_HOME/mime/packages/corvane.xml" || fail "no MIME package written"
wait_for test ! -e "$XDG_DATA_HOME/mime/packages/corvane-project.xml" ||
  fail "the earlier version's MIME package is left"
grep -qx "Exec=$corvane %f" "$XDG_DATA_HOME/applications/corvane.desktop" || fail "Exec does not name $corvane"
wait_for grep -qs "^application/x-corvane-project=corvane.desktop;" "$XDG_CONFIG_HOME/mimeapps.list" ||
  fail "not the default"
main=$(window "^Corvane - $work/projects/a.cvp\$") || fail "a.cvp not open"

echo "The window fits the 1366x768 screen."
eval "$(xdotool getwindowgeometry --shell "$main")"
screen=$(xdotool getdisplaygeometry)
((X >= 0 && Y >= 0 && X + WIDTH <= ${screen% *} && Y + HEIGHT <= ${screen#* })) ||
  fail "the window ${WIDTH}x${HEIGHT}+$X+$Y does not fit the screen $screen"

echo "Ctrl+W opens the wizard."
# The editor runs the desktop's cache tools after Yes without taking events;
# the wizard shows only once it takes them again, so the later start below
# meets an editor free to answer.
keys "$main" ctrl+w
wizard=$(window '^Project Wizard$') || fail "no Project Wizard"
keys "$wizard" Escape
# While the wizard is up the main window is blocked, and Qt hands the focus
# given to it back to the wizard: keys sent before the wizard has gone are lost.
wait_for gone '^Project Wizard$' || fail "Escape did not close the Project Wizard"

echo "A later start hands its project over and ends with 0."
# The bound only catches a hang; how soon it ends is no test's business.
timeout 60 "$corvane" b.cvp || fail "the later start ended with $?"
window "^Corvane - $work/projects/b.cvp\$" > /dev/null || fail "the running editor does not show b.cvp"

echo "Ctrl+E then ends the editor."
keys "$main" ctrl+e
timeout 60 tail --pid="$editor_pid" -f /dev/null || fail "the editor did not end"
wait "$editor_pid" || fail "the editor ended with $?"
editor_pid=

echo "A start without a project shows the welcome dialog; Cancel ends the program."
"$corvane" &
editor_pid=$!
welcome=$(window '^Welcome$') || fail "no Welcome"
keys "$welcome" Escape
timeout 60 tail --pid="$editor_pid" -f /dev/null || fail "the editor did not end after Cancel"
wait "$editor_pid" || fail "the editor ended with $?"
editor_pid=
echo "PASS"
