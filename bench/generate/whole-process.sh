#!/usr/bin/env bash
# A whole generation against its tool runs alone, both timed as whole
# processes: corvanec on examples/shop, and a shell script that runs the same
# four windres/ld command lines on the script corvanec composes. The two run
# in turn, pair by pair, after a warm-up; prints each side's median and the
# median of the pair ratios.
#   bench/generate/whole-process.sh [build folder] [pairs]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-build}")
pairs=${2:-30}
corvanec=$build/bin/corvanec
compose=$build/bin/compose_script
[ -x "$corvanec" ] && [ -x "$compose" ] && [ -f "$build/bin/w64/libruntime.a" ] || {
  echo "build the tree first (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project" "$work/tmp" "$work/kept"
cp "$source_dir/examples/shop/shop.cvp" "$work/project/"
project=$work/project/shop.cvp
export TMPDIR=$work/tmp CORVANE_SETTINGS_FILE=$work/settings.ini  # no trace
"$compose" "$project" "$work/kept/shop.rc"

# The command lines of the toolchain driver for a graphical launcher. The
# linker's command line carries no program name, so its first word is argv[0].
tools=$work/tools.sh
{
  echo 'set -e'
  for platform in w32 w64; do
    folder=$build/bin/$platform
    target=$work/project/shop.exe
    [ $platform = w64 ] && target=$work/project/shop64.exe
    echo "cd '$folder' && ./windres --preprocessor=./cpp '$work/kept/shop.rc' '$work/kept/shop.o'"
    echo "(exec -a -Bstatic '$folder/ld' -s --gc-sections --subsystem windows -o '$target'" \
         "'$folder/w.o' '$work/kept/shop.o' '$folder/crt2.o' '$folder/crtbegin.o' '$folder/crtend.o'" \
         "-L'$folder' -lruntime -lmingw32 -lgcc -lmoldname -lmingwex" \
         "-lmsvcrt -lgdi32 -luser32 -lkernel32 -ladvapi32 -lshell32 -lcomctl32)"
  done
} > "$tools"

now() { echo "${EPOCHREALTIME/./}"; }  # microseconds
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

"$corvanec" "$project" && bash "$tools"  # warm-up
: > "$work/generate" ; : > "$work/alone" ; : > "$work/ratio"
for _ in $(seq "$pairs"); do
  start=$(now); "$corvanec" "$project"; middle=$(now); bash "$tools"; end=$(now)
  echo $((middle - start)) >> "$work/generate"
  echo $((end - middle)) >> "$work/alone"
  awk -v a=$((middle - start)) -v b=$((end - middle)) 'BEGIN { printf "%.4f\n", a / b }' >> "$work/ratio"
done
printf 'corvanec      median %8.1f ms\n' "$(median < "$work/generate" | awk '{ print $1 / 1000 }')"
printf 'tools alone   median %8.1f ms\n' "$(median < "$work/alone" | awk '{ print $1 / 1000 }')"
printf 'ratio         median %8.3f   (%d pairs)\n' "$(median < "$work/ratio")" "$pairs"
