#!/usr/bin/env bash
# Runs ARM64 Windows programs here: Debian's arm64 Wine under qemu-user.
#
#   arm64-wine.sh setup <state-dir> <test-dir>   sysroot, binfmt, prefix, server
#   <state-dir>/wine <program> [args...]           runs a program, as `wine` does
#   arm64-wine.sh teardown <state-dir>
#
# setup is idempotent. When this machine cannot do it (not root, no
# binfmt_misc, no network, no qemu) it writes the reason to <state-dir>/skip
# and exits 77, so that tests report "skipped", not passed. The wine command
# it writes is a POSIX shell script: bash would warn on stderr about a locale
# the host lacks, which the tests set for Wine.
# The arm64 packages are unpacked into a cached sysroot, never installed:
# wine64 is Multi-Arch foreign, so wine64:arm64 would replace the amd64 Wine.
set -euo pipefail

readonly skip_code=77
readonly drive=t:
readonly binfmt_dir=/proc/sys/fs/binfmt_misc
readonly binfmt_conf=/usr/lib/binfmt.d/qemu-aarch64.conf
readonly binfmt_name=qemu-aarch64
readonly mirror=${CORVANE_ARM64_MIRROR:-http://deb.debian.org/debian}
readonly suite=${CORVANE_ARM64_SUITE:-bookworm}
readonly cache=${CORVANE_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane/arm64-wine}
readonly sysroot=$cache/sysroot
# Wine 8.0's loader and server with the libraries they load at start-up.
readonly packages=(wine64 libwine libc6 libgcc-s1 libunwind8 liblzma5)

usage() {
  echo "usage: $0 setup <state-dir> <test-dir> | teardown <state-dir>" >&2
  exit 2
}

skip() {
  echo "$*" >"$state/skip"
  echo "ARM64 Wine unavailable: $*" >&2
  exit $skip_code
}

wine_env() {
  export QEMU_LD_PREFIX=$sysroot WINEPREFIX=$state/prefix WINEDEBUG=${WINEDEBUG:--all}
  export WINESERVER=$sysroot/usr/lib/wine/wineserver64 WINELOADER=$sysroot/usr/lib/wine/wine64
}

apt_private() {
  local dir=$cache/apt
  apt-get -q -o APT::Architecture=arm64 -o APT::Architectures=arm64 \
    -o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null \
    -o Dir::State="$dir/state" -o Dir::State::Status="$dir/state/status" \
    -o Dir::Cache="$dir/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
}

fetch_sysroot() {
  local stamp=$cache/sysroot.stamp want
  want="$suite ${packages[*]}"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && return 0
  local dir=$cache/apt
  rm -rf "$dir" "$sysroot" "$stamp"
  mkdir -p "$dir/state/lists/partial" "$dir/cache/archives/partial" "$dir/debs" "$sysroot"
  : >"$dir/state/status"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  {
    echo "deb [arch=arm64 signed-by=$keyring] $mirror $suite main"
    echo "deb [arch=arm64 signed-by=$keyring] $mirror $suite-updates main"
  } >"$dir/sources.list"
  apt_private update >/dev/null || return 1
  (cd "$dir/debs" && apt_private download "${packages[@]}" >/dev/null) || return 1
  local deb
  for deb in "$dir/debs"/*.deb; do dpkg -x "$deb" "$sysroot"; done
  rm -rf "$dir/debs" "$dir/cache"
  echo "$want" >"$stamp"
}

# Registers only qemu-aarch64, with the flags of Debian's own configuration
# ("F" opens the interpreter now, so it also works inside the sysroot).
register_binfmt() {
  if [ ! -f "$binfmt_dir/register" ]; then
    mount -t binfmt_misc binfmt_misc "$binfmt_dir" 2>/dev/null || return 1
    touch "$state/binfmt-mounted"
  fi
  [ -e "$binfmt_dir/$binfmt_name" ] && return 0
  grep -v '^#' "$binfmt_conf" | head -n1 >"$binfmt_dir/register" || return 1
  touch "$state/binfmt-registered"
}

unregister_binfmt() {
  if [ -f "$state/binfmt-registered" ] && [ -e "$binfmt_dir/$binfmt_name" ]; then
    echo -1 >"$binfmt_dir/$binfmt_name" || true
  fi
  if [ -f "$state/binfmt-mounted" ]; then
    umount "$binfmt_dir" 2>/dev/null || true
  fi
  rm -f "$state/binfmt-registered" "$state/binfmt-mounted"
}

# The package's wineserver script starts /usr/lib/wine/wineserver64 by its
# absolute path, which the host's shell finds outside the sysroot: the amd64
# server, which refuses arm64 clients.
point_server_script() {
  printf '#!/bin/sh\nexec "%s" -p0 "$@"\n' "$sysroot/usr/lib/wine/wineserver64" >"$sysroot/usr/lib/wine/wineserver"
  chmod 755 "$sysroot/usr/lib/wine/wineserver"
}

stop_server() {
  [ -d "$state/prefix" ] || return 0
  (wine_env && "$WINESERVER" -k </dev/null >/dev/null 2>&1) || true
}

setup() {
  local test_dir=$1
  mkdir -p "$state" "$test_dir"
  rm -f "$state/skip" "$state/wine"
  [ "$(id -u)" -eq 0 ] || skip "needs root to register qemu-aarch64 with binfmt_misc"
  [ -f "$binfmt_conf" ] || skip "qemu-user-static is not installed ($binfmt_conf missing)"
  [ -d "$binfmt_dir" ] || skip "the kernel has no binfmt_misc"
  fetch_sysroot || skip "could not fetch the arm64 Wine packages from $mirror"
  register_binfmt || skip "could not mount binfmt_misc or register $binfmt_name"
  point_server_script
  wine_env
  # A server left by an interrupted run would outlive its deleted prefix.
  stop_server
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # Wine's background processes keep the streams they get open: give them none.
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  # The persistent server writes the registry out late: look for the files.
  if ! "$WINELOADER" wineboot </dev/null >/dev/null 2>&1 ||
    [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
    stop_server
    skip "the arm64 Wine prefix could not be made"
  fi
  # Z: shows the emulator's sysroot, not /: the tests use a drive of their own.
  ln -sfn "$(cd "$test_dir" && pwd)" "$WINEPREFIX/dosdevices/$drive"
  write_wine_command
  echo "ARM64 Wine ready: prefix $WINEPREFIX, $drive = $test_dir"
}

quoted() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }

write_wine_command() {
  {
    echo '#!/bin/sh'
    echo '# The emulated arm64 Wine, written by arm64-wine.sh setup.'
    local name
    for name in QEMU_LD_PREFIX WINEPREFIX WINESERVER WINELOADER; do
      echo "export $name=$(quoted "${!name}")"
    done
    echo 'export WINEDEBUG="${WINEDEBUG:--all}"'
    echo 'exec "$WINELOADER" "$@"'
  } >"$state/wine"
  chmod 755 "$state/wine"
}

teardown() {
  mkdir -p "$state"
  [ -f "$state/skip" ] || stop_server
  unregister_binfmt
  rm -rf "$state/prefix" "$state/skip" "$state/wine"
}

[ $# -ge 2 ] || usage
action=$1
state=$2
shift 2
case $action in
  setup) [ $# -eq 1 ] || usage; setup "$1" ;;
  teardown) teardown ;;
  *) usage ;;
esac
