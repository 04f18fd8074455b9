#!/usr/bin/env bash
# Launcher start-up cost under Wine: the time from process start to
# JNI_CreateJavaVM in the test JVM, for a 64-bit launcher and for a minimal
# exe that only loads the same jvm.dll, plus the launcher's size.
#   bench/runtime/launcher-startup.sh [build folder] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-25}
starter=$build/bench/runtime/minimal-starter.exe
testjvm=$build/tests/runtime/testjvm
w64=$build/bin/w64
[ -f "$starter" ] && [ -f "$testjvm/jvm.dll" ] && [ -f "$w64/libruntime.a" ] || {
  echo "build the tree first (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX" "$work/jre/bin/server"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1 || true
cp "$testjvm/jvm.dll" "$work/jre/bin/server/"
cp "$testjvm/testdep.dll" "$work/jre/bin/"

# A typical launcher: private runtime first, a class path, a few options.
triplet=x86_64-w64-mingw32
gcclib=$(dirname "$($triplet-gcc -print-libgcc-file-name)")
mingwlib=$(dirname "$($triplet-gcc -print-file-name=crt2.o)")
{
  echo 'LANGUAGE 0,0'
  echo 'STRINGTABLE DISCARDABLE'
  echo 'BEGIN'
  echo '1001 "1.8"'
  echo '1002 "jre\\bin\\server\\jvm.dll"'
  echo '1003 "-Xmx256m -Dapp.mode=bench"'
  echo '1004 "app.jar;lib"'
  echo '1005 "012345"'
  echo '1007 "2"'
  echo '1012 "3F1444575817115B22"'  # test.Main under the shared key
  echo '1033 "3"'
  echo 'END'
} > "$work/launcher.rc"
$triplet-windres "$work/launcher.rc" -o "$work/launcher.res.o"
$triplet-ld -Bstatic -s --gc-sections -o "$work/app.exe" "$w64/c.o" "$work/launcher.res.o" \
  "$mingwlib/crt2.o" "$gcclib/crtbegin.o" "$gcclib/crtend.o" -L"$w64" -L"$mingwlib" -L"$gcclib" \
  -lruntime -lmingw32 -lgcc -lmoldname -lmingwex -lmsvcrt -lgdi32 -luser32 -lkernel32 -ladvapi32 \
  -lshell32 -lcomctl32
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
echo "64-bit console launcher size:    $size bytes ($((size / 1024)) KB, limit 100 KB)"
