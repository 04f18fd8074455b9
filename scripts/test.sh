#!/usr/bin/env bash
# Installs what is missing, builds with address and undefined-behaviour
# sanitizers and runs every test, then fuzzes the project loader briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# One layout for every source: a change that skipped clang-format fails here.
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure --timeout 600 -j2

# libFuzzer needs clang: a separate build of the core and its fuzz targets.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON \
  -DCORVANE_BUILD_EDITOR=OFF -DCORVANE_BUILD_RUNTIME=OFF \
  -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz --target fuzz_project_load
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/project_load/* "$corpus"/
build-fuzz/bin/fuzz_project_load -max_total_time="${CORVANE_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 "$corpus"
