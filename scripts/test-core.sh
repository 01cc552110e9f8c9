#!/usr/bin/env bash
# Builds and tests the core alone, with Qt hidden from CMake: it must need no
# toolkit. Usage: scripts/test-core.sh [--build-only] [build-dir] [extra cmake options...]
#   --build-only   compile and link the core and its tests, run none (CI: the
#                  same tests of the same sources have run in the full build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [[ "${1:-}" == "--build-only" ]]; then
  build_only=1
  shift
fi
build="${1:-build-core}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON "$@"
cmake --build "$build"
((build_only)) && exit 0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2
