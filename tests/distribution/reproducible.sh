#!/usr/bin/env bash
# Reproducible launchers: with SOURCE_DATE_EPOCH set, the same project
# generated in two folders (other paths, other temporary folders, embedded
# files created in another order) gives byte-identical launchers whose PE
# header carries that time.
# Usage: reproducible.sh <corvanec> <work folder>
set -euo pipefail
corvanec=$1 work=$2
source "$(dirname "$0")/fixture.sh"

rm -rf "$work"
first=$work/first second="$work/second folder, deeper/project"
make_fixture_project "$first"
make_fixture_project "$second" reversed
mkdir -p "$work/tmp-a" "$work/tmp b"

export SOURCE_DATE_EPOCH=1700000000
(cd "$first" && TMPDIR="$work/tmp-a" "$corvanec" app.cvp)
(cd "$second" && TMPDIR="$work/tmp b" "$corvanec" app.cvp)

# The PE header's link time: 4 bytes at 8 past the "PE\0\0" signature.
pe_time() {
  local header
  header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j$((header + 8)) -N4 "$1" | tr -d ' '
}

for exe in app32.exe app64.exe app-arm64.exe; do
  cmp "$first/$exe" "$second/$exe"
  time=$(pe_time "$first/$exe")
  if [ "$time" != "$SOURCE_DATE_EPOCH" ]; then
    echo "$exe: link time $time, expected $SOURCE_DATE_EPOCH" >&2
    exit 1
  fi
done
rm -rf "$work"
echo "launchers identical: app32.exe app64.exe app-arm64.exe"
