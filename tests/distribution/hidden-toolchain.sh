#!/usr/bin/env bash
# The program folder as the .deb installs it needs no mingw-w64 toolchain of
# the host: in a mount namespace that hides every /usr/bin/*-w64-mingw32-*
# tool and the mingw-w64 GCC folders, the unpacked package's /usr/bin/corvanec
# generates both launchers of a project with icon, manifest, splash screen,
# version information and embedded JARs, byte for byte as the build tree's
# corvanec does outside it.
# Usage: hidden-toolchain.sh <package folder> <build tree's corvanec> <work folder>
set -euo pipefail
packages=$1 build_corvanec=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fixture.sh"

if ! unshare -m true 2>/dev/null; then
  echo "SKIPPED: mount namespaces are not permitted here (unshare -m needs root)"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
debs=("$packages"/corvane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb in $packages" >&2; exit 1; }
dpkg-deb -x "${debs[0]}" "$work/root"

make_fixture_project "$work/by-build"
make_fixture_project "$work/by-package"
export SOURCE_DATE_EPOCH=1700000000
(cd "$work/by-build" && "$build_corvanec" app.cvp)
unshare -m --propagation private bash "$here/without-toolchain.sh" "$work/root/usr/bin/corvanec" "$work/by-package"

for exe in app32.exe app64.exe app-arm64.exe; do
  cmp "$work/by-build/$exe" "$work/by-package/$exe"
done
rm -rf "$work"
echo "launchers made without the host toolchain equal the build tree's"
