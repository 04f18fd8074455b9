#!/usr/bin/env bash
# Launcher start-up cost under Wine: the time from process start to
# JNI_CreateJavaVM in the test JVM, for a 64-bit launcher and for a minimal
# exe that only loads the same jvm.dll, plus the size of the launcher that
# corvanec generates for a project with defaults.
#   bench/runtime/launcher-startup.sh [build folder] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-25}
starter=$build/bench/runtime/minimal-starter.exe
corvanec=$build/bin/corvanec
testjvm=$build/tests/runtime/testjvm
w64=$build/bin/w64
[ -f "$starter" ] && [ -f "$testjvm/jvm.dll" ] && [ -f "$w64/libruntime.a" ] && [ -x "$corvanec" ] || {
  echo "build the tree first (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX" "$work/jre/bin/server"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1 || true
cp "$testjvm/jvm.dll" "$work/jre/bin/server/"
cp "$testjvm/testdep.dll" "$work/jre/bin/"

# A typical launcher as the generator makes it from a project with defaults
# (the default icon, manifest, error dialog, English messages, no JARs):
# private runtime first, a class path, a few options.
{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' '[Corvane Project Definition]' 'ApplicationType=0' 'TargetExe64=app.exe' \
    'JvmMinVer=1.8' 'JvmDll=jre\bin\server\jvm.dll' 'JvmOptions=-Xmx256m|-Dapp.mode=bench' \
    'Classpath=app.jar;lib' 'JvmSearchOrder=012345' 'ExtractJarsLocal=2' 'AppClass=test.Main' \
    'ProcessPriority=3' '[MSGS1033]'
} > "$work/app.cvp"
"$build/bin/corvanec" "$work/app.cvp" >/dev/null
cp "$starter" "$work/starter.exe"

run_once() {  # prints startup_us of one run of "$@"
  local log=$work/calls.log
  rm -f "$log"
  (cd "$work" && CORVANE_TESTJVM_LOG="Z:${log//\//\\}" CORVANE_NO_DIALOGS=1 wine "$@" >/dev/null 2>&1) || true
  # A run that failed (a busy machine, a prefix still starting) leaves no log.
  sed -n 's/^startup_us=//p' "$log" 2>/dev/null || true
}
median() { grep -v '^$' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Warm up the prefix and the file cache, then alternate the two programs so
# that load from elsewhere on the machine hits both alike.
run_once app.exe >/dev/null
launcher_values=() minimal_values=()
for ((i = 0; i < runs; i++)); do
  launcher_values+=("$(run_once app.exe)")
  minimal_values+=("$(run_once starter.exe 'jre\bin\server\jvm.dll' 'jre\bin')")
done
launcher=$(printf '%s\n' "${launcher_values[@]}" | median)
minimal=$(printf '%s\n' "${minimal_values[@]}" | median)
size=$(stat -c %s "$work/app.exe")
echo "runs per figure:                 $runs (median)"
echo "launcher, start to JVM creation: $launcher us"
echo "minimal starter, same:           $minimal us"
awk -v l="$launcher" -v m="$minimal" 'BEGIN {printf "launcher / minimal:              %.3f (%+.1f%%)\n", l/m, (l/m-1)*100}'
echo "64-bit console launcher size:    $size bytes ($((size / 1024)) KB, goal 80 KB; default icon, no JARs)"
