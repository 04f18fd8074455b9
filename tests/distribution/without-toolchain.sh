#!/usr/bin/env bash
# Runs inside a private mount namespace: hides the host's mingw-w64 tools and
# GCC folders, checks that they are gone, then generates the project.
# Usage: without-toolchain.sh <corvanec> <project folder>
set -euo pipefail
corvanec=$1 project=$2

declare -A hidden=()
for tool in /usr/bin/*-w64-mingw32-*; do
  real=$(realpath "$tool")
  if [ -f "$real" ] && [ -z "${hidden[$real]:-}" ]; then
    mount --bind /dev/null "$real"
    hidden[$real]=1
  fi
done
for folder in /usr/lib/gcc/*-w64-mingw32 /usr/*-w64-mingw32 /usr/share/mingw-w64; do
  if [ -d "$folder" ]; then mount -t tmpfs none "$folder"; fi
done

for tool in x86_64-w64-mingw32-cpp i686-w64-mingw32-cpp x86_64-w64-mingw32-windres i686-w64-mingw32-ld; do
  if "$tool" --version >/dev/null 2>&1; then
    echo "$tool still runs: the toolchain is not hidden" >&2
    exit 1
  fi
done
for folder in /usr/lib/gcc/x86_64-w64-mingw32 /usr/x86_64-w64-mingw32; do
  if [ -n "$(ls -A "$folder")" ]; then
    echo "$folder is not hidden" >&2
    exit 1
  fi
done

cd "$project"
"$corvanec" -v app.cvp
