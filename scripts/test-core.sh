#!/usr/bin/env bash
# Builds and tests the core alone, with Qt hidden from CMake: it must need no
# toolkit. Usage: scripts/test-core.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-core}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2
