#!/usr/bin/env bash
# Installs what is missing, builds with address and undefined-behaviour
# sanitizers and runs every test, then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# One layout for every source: a change that skipped clang-format fails here.
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
cmake --build build-test
# Includes the ARM64 launcher tests (label arm64) under an emulated arm64
# Wine that scripts/arm64-wine.sh sets up as root; elsewhere they report
# skipped with the reason. Its sysroot is cached in CORVANE_ARM64_CACHE
# (default ~/.cache/corvane/arm64-wine).
ctest --test-dir build-test --output-on-failure --timeout 600 -j2

# The Windows program, built with mingw-w64 and tested under Wine. Its tool
# folders need binutils built for a Windows host (10+ minutes, then cached):
# CORVANE_CI_WINDOWS_TOOLS=1 adds them and the end-to-end comparison.
windows_tools=OFF
[[ ${CORVANE_CI_WINDOWS_TOOLS:-0} == 1 ]] && windows_tools=ON
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
  -DCORVANE_WINDOWS_TOOLS=$windows_tools -DCORVANE_LINUX_BUILD_DIR="$PWD/build-test"
cmake --build build-win
ctest --test-dir build-win --output-on-failure --timeout 900 -j2

# libFuzzer needs clang: a separate build of the core and its fuzz targets,
# each fuzzed briefly from its seed corpus (CORVANE_FUZZ_SECONDS each).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON \
  -DCORVANE_BUILD_EDITOR=OFF -DCORVANE_BUILD_RUNTIME=OFF \
  -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=OFF
fuzz_targets=(project_load project_script jar_manifest)
cmake --build build-fuzz --target "${fuzz_targets[@]/#/fuzz_}"
corpora=$(mktemp -d)
trap 'rm -rf "$corpora"' EXIT
for target in "${fuzz_targets[@]}"; do
  mkdir "$corpora/$target"
  cp fuzz/corpus/"$target"/* "$corpora/$target"/
  build-fuzz/bin/fuzz_"$target" -max_total_time="${CORVANE_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 -timeout=60 \
    -artifact_prefix="$PWD/build-fuzz/fuzz_$target-" "$corpora/$target"
done
