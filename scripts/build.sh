#!/usr/bin/env bash
# Installs what is missing, builds everything with the packages (.deb and
# .tar.gz in build/packages) and runs the main job: generate the launchers of
# the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cmake --build build --target package

example=examples/shop/shop.cvp
echo "== corvanec -v $example"
build/bin/corvanec -v "$example"
