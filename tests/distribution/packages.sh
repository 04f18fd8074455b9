#!/usr/bin/env bash
# Makes the .deb and the .tar.gz of a build, as "cmake --build <build> --target
# package" does, and checks what a user gets: Depends computed from the
# shared libraries, the programs started through /usr/bin, desktop
# integration, man pages, and a .tar.gz that still works when moved.
# Usage: packages.sh <build folder> <package folder>
set -euo pipefail
build=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
# gzip instead of the release packages' xz: same content, less test time.
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
deb=$(ls "$out"/corvane_*.deb)
tgz=$(ls "$out"/corvane-*.tar.gz)
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# libllvm: the ARM64 folder's resource compiler and linker load it.
expected_depends=(libc6 libstdc++6 libmd0 libicu zlib1g libzstd1 libllvm)
[ -x "$build/bin/corvane" ] && expected_depends+=(libqt6widgets6)
for library in "${expected_depends[@]}"; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done
# The editor reaches an earlier start over a socket of its own: loading Qt's
# network module and what it pulls in would cost every start.
[[ $depends != *libqt6network* ]] || fail "Depends lists Qt's network module"

listing=$(dpkg-deb -c "$deb" | awk '{ entry = $6; if ($7 == "->") entry = entry " -> " $8; print entry }')
expect_in_deb() {
  grep -qxF -- "$1" <<<"$listing" || fail "the .deb lacks $1"
}
expect_in_deb "./usr/bin/corvanec -> ../lib/corvane/corvanec"
if [ -x "$build/bin/corvane" ]; then
  expect_in_deb "./usr/bin/corvane -> ../lib/corvane/corvane"
  expect_in_deb "./usr/lib/corvane/corvane"
fi
for file in corvanec res/icon.ico res/style.xml res/admin.xml res/combine.xml res/messages.bin w32/unzip \
            w32/windres w32/ld w32/cpp w32/libruntime.a w32/c.o w32/w.o \
            w64/windres w64/ld w64/cpp w64/libruntime.a w64/c.o w64/w.o \
            a64/windres a64/ld a64/cpp a64/libruntime.a a64/c.o a64/w.o a64/start.o a64/libkernel32.a \
            a64/libmsvcrt.a; do
  expect_in_deb "./usr/lib/corvane/$file"
done
for file in applications/corvane.desktop mime/packages/corvane.xml icons/hicolor/256x256/apps/corvane.png \
            icons/hicolor/16x16/apps/corvane.png icons/hicolor/48x48/apps/corvane.png \
            man/man1/corvanec.1.gz man/man1/corvane.1.gz doc/corvane/copyright doc/corvane/changelog.Debian.gz; do
  expect_in_deb "./usr/share/$file"
done

# The .tar.gz holds the same tree as the .deb's /usr.
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
top=$(tar -tzf "$tgz" | awk -F/ 'NR == 1 { print $1 }')
tgz_files=$(tar -tvzf "$tgz" | awk '$1 !~ /^d/ { print $6 }' | sed "s|^$top/||" | sort)
[ "$deb_files" = "$tgz_files" ] || fail "the .tar.gz and the .deb hold different files: $(diff <(echo "$deb_files") <(echo "$tgz_files") | head -5)"

# Unpacked and moved, the .tar.gz's corvanec still finds its program folder
# and generates with the tools in it.
moved=$out/moved
mkdir -p "$out/unpacked" "$moved"
tar -xzf "$tgz" -C "$out/unpacked"
mv "$out/unpacked/$top" "$moved/elsewhere"
usage=$("$moved/elsewhere/bin/corvanec" 2>&1 || true)
[[ $usage == *"Usage: corvanec [-v] <project>"* ]] || fail "the moved corvanec does not start: $usage"
printf '\xef\xbb\xbf[Corvane Project Definition]\nTargetExe=out.exe\nClasspath=app.jar\nAppClass=app.Main\n' >"$out/bare.cvp"
generated=$(cd "$out" && "$moved/elsewhere/bin/corvanec" -v bare.cvp 2>&1) || fail "the moved corvanec failed: $generated"
[[ $generated == *"Corvane executable generated: "* ]] || fail "the moved corvanec generated nothing: $generated"

if ((failures)); then
  exit 1
fi
echo "packages complete: $(basename "$deb") $(basename "$tgz")"
