#!/usr/bin/env bash
# Launcher start-up cost with a real Java VM under Wine: the time from
# process start to the application's main, through a 64-bit launcher that
# corvanec generates and through the minimal starter that loads the same
# jvm.dll and calls the same main. startup-timer.exe runs the two in turn
# inside one Wine process and reads each main's clock against its process's
# creation time; medians and the median of the pairwise ratios are printed.
#   bench/runtime/realjvm-startup.sh [build folder] [runs]
# The runtime folder is CORVANE_REAL_JVM, else ../shared/realjvm/jre beside
# the checkout (or beside the main checkout of a worktree).
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-build}")
runs=${2:-30}
bench=$build/bench/runtime
corvanec=$build/bin/corvanec
[ -f "$bench/minimal-starter.exe" ] && [ -f "$bench/startup-timer.exe" ] && [ -f "$bench/started.jar" ] &&
  [ -x "$corvanec" ] || { echo "build the tree first (cmake --build $build; javac needed)" >&2; exit 1; }

runtime=${CORVANE_REAL_JVM:-}
if [ -z "$runtime" ]; then
  main_checkout=$(dirname "$(git -C "$checkout" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$checkout/.git")")
  for candidate in "$checkout/../shared/realjvm/jre" "$main_checkout/../shared/realjvm/jre"; do
    [ -f "$candidate/bin/server/jvm.dll" ] && runtime=$(realpath "$candidate") && break
  done
fi
[ -n "$runtime" ] && [ -f "$runtime/bin/server/jvm.dll" ] || { echo "no real Java runtime folder (set CORVANE_REAL_JVM)" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1 || true
ln -s "$runtime" "$work/jre"
cp "$bench/started.jar" "$bench/minimal-starter.exe" "$bench/startup-timer.exe" "$work/"

# The launcher asks the VM for what the starter asks: the class path only.
{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' '[Corvane Project Definition]' 'ApplicationType=0' 'TargetExe=app32.exe' 'TargetExe64=app.exe' \
    'JvmMinVer=1.8' 'JvmDll=jre\bin\server\jvm.dll' 'JvmSearchOrder=012345' 'Classpath=started.jar' \
    'ExtractJarsLocal=2' 'AppClass=bench.Started' 'ProcessPriority=3' '[MSGS1033]'
} > "$work/app.cvp"
"$corvanec" "$work/app.cvp" >/dev/null

dir=Z:${work//\//\\}
launcher="$dir\\app.exe"
starter="$dir\\minimal-starter.exe jre\\bin\\server\\jvm.dll jre\\bin $dir\\started.jar bench/Started"
# Warm up the prefix and the file cache, then the counted pairs.
(cd "$work" && wine startup-timer.exe 2 "$launcher" "$starter" >/dev/null)
(cd "$work" && wine startup-timer.exe "$runs" "$launcher" "$starter") > "$work/times"

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
# Column 2: process start to main; column 3: processor time of the process.
figure() {  # figure <column> <label>
  local a b r
  a=$(awk -v c="$1" '$1 == "A" {print $c}' "$work/times" | median)
  b=$(awk -v c="$1" '$1 == "B" {print $c}' "$work/times" | median)
  # Each launcher run against the starter run right after it.
  r=$(awk -v c="$1" '$1 == "A" {a = $c} $1 == "B" && a {print a / $c; a = 0}' "$work/times" | median)
  printf '%s\n  launcher %s us, starter %s us (medians); launcher / starter: %.3f of the medians, %.3f median of pairs (goal at most 1.020)\n' \
    "$2" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')" "$r"
}
pairs=$(awk '$1 == "A" {a = 1} $1 == "B" && a {n++; a = 0} END {print n + 0}' "$work/times")
echo "runtime: $runtime; pairs counted: $pairs of $runs"
figure 2 "process start to main:"
figure 3 "processor time of the whole process (start, main, VM end):"
