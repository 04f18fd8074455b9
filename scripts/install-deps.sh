#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: only
# missing packages are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  libicu-dev libmd-dev
  libgtest-dev libgmock-dev libbenchmark-dev googletest
  qt6-base-dev qt6-base-dev-tools libgl-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 mingw-w64-tools
  # ARM64 launchers: LLVM's resource compiler, linker, llvm-link and llvm-dlltool
  llvm-14 lld-14
  wine64 xvfb xdotool zip unzip
  # The ARM64 launcher tests: qemu-user for the emulated arm64 Wine that
  # scripts/arm64-wine.sh unpacks at test time
  qemu-user-static
  openssl osslsigncode file dpkg-dev
  binutils-source bison flex m4
  # The Maven plugin, built and tested offline from Debian's Maven repository
  maven openjdk-17-jdk-headless libmaven-plugin-tools-java libplexus-utils2-java
  libmaven-compiler-plugin-java libmaven-resources-plugin-java libmaven-jar-plugin-java
  libmaven-install-plugin-java libsurefire-java
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
