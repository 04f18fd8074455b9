#!/usr/bin/env bash
# Builds windres.exe and ld.exe for a Windows host, one pair per target
# (w32: i686-w64-mingw32, w64: x86_64-w64-mingw32), from Debian's
# binutils-source, which is the version of Debian's mingw-w64 binutils, with
# the patches and the manifest in windows-binutils/.
#
#   scripts/build-windows-binutils.sh [--print-folder] [cache-root]
#
# The result lands in <cache-root>/binutils-<version>-<recipe>/{w32,w64}
# (default cache root: ${XDG_CACHE_HOME:-~/.cache}/corvane), so a rebuild of
# the project reuses it; <recipe> changes with this script, its patches and
# the manifest.
# With --print-folder only the folder is printed, nothing is built.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
recipe_dir=$here/windows-binutils
patches=("$recipe_dir"/*.patch)
manifest=$recipe_dir/utf8-code-page.manifest

print_only=false
if [[ ${1:-} == --print-folder ]]; then
  print_only=true
  shift
fi
cache_root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}

tarball=$(ls /usr/src/binutils/binutils-*.tar.* 2>/dev/null | head -n 1 || true)
if [[ -z $tarball ]]; then
  echo "build-windows-binutils: /usr/src/binutils has no source tarball; install binutils-source" >&2
  exit 1
fi
version=$(basename "$tarball")
version=${version#binutils-}
version=${version%.tar.*}
recipe=$(cat "$0" "${patches[@]}" "$manifest" | sha256sum | cut -c1-8)
folder=$cache_root/binutils-$version-$recipe

if $print_only; then
  echo "$folder"
  exit 0
fi
if [[ -f $folder/complete ]]; then
  echo "$folder"
  exit 0
fi

for tool in x86_64-w64-mingw32-gcc x86_64-w64-mingw32-strip x86_64-w64-mingw32-windres bison flex m4 make; do
  command -v "$tool" >/dev/null || { echo "build-windows-binutils: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-binutils.XXXXXX")
# A failed build keeps its folder for the logs.
trap 'if [[ $? == 0 ]]; then rm -rf "$work"; else echo "build-windows-binutils: logs in $work" >&2; fi' EXIT
mkdir -p "$work/src" "$work/out"
tar -xf "$tarball" -C "$work/src" --strip-components=1
for patch_file in "${patches[@]}"; do
  patch -d "$work/src" -p1 --quiet <"$patch_file"
done
# UTF-8 as the tools' ANSI code page: paths with any characters reach them
# intact through the command line and open through the C runtime.
cp "$manifest" "$work/utf8-code-page.manifest"
echo '1 24 "utf8-code-page.manifest"' >"$work/manifest.rc"
(cd "$work" && x86_64-w64-mingw32-windres manifest.rc manifest.o)

jobs=$(nproc)
build_target() {
  local platform=$1 target=$2
  local build=$work/build-$platform
  mkdir -p "$build" "$work/out/$platform"
  echo "build-windows-binutils: $platform ($target), version $version" >&2
  (
    cd "$build"
    # -static: the tools need only system DLLs, whatever the compiler's thread
    # model. The manifest goes to the linker itself: libtool refuses a plain
    # object among the flags of its libraries.
    "$work/src/configure" --build="$(gcc -dumpmachine)" --host=x86_64-w64-mingw32 --target="$target" \
      --disable-nls --disable-werror --disable-gdb --disable-gdbserver --disable-gprof --disable-gold \
      --disable-sim --disable-readline --disable-libdecnumber --disable-plugins --disable-libctf \
      --without-zstd --without-debuginfod --with-system-zlib=no \
      CFLAGS=-O2 CXXFLAGS=-O2 LDFLAGS="-static -Wl,$work/manifest.o" >configure.log 2>&1 ||
      { tail -n 30 configure.log >&2; exit 1; }
    # Only the two tools: the other binutils programs would double the time.
    { make -j"$jobs" MAKEINFO=true all-ld configure-binutils &&
      make -j"$jobs" -C binutils MAKEINFO=true windres.exe; } >make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
  )
  x86_64-w64-mingw32-strip -o "$work/out/$platform/windres.exe" "$build/binutils/windres.exe"
  x86_64-w64-mingw32-strip -o "$work/out/$platform/ld.exe" "$build/ld/ld-new.exe"
}
build_target w32 i686-w64-mingw32
build_target w64 x86_64-w64-mingw32
touch "$work/out/complete"

mkdir -p "$cache_root"
rm -rf "$folder"
mv "$work/out" "$folder"
echo "$folder"
