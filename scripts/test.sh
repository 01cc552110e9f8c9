#!/usr/bin/env bash
# Installs what is missing, builds Depletion with its tests and runs every test:
# the native suite and the page's browser tests (Chromium, Firefox ESR).
# Usage: scripts/test.sh [--build-only] [--native-only] [build-dir] [extra cmake options...]
#   --build-only   build everything, run no test (CI builds first, then tests)
#   --native-only  leave out the page and its browser tests (the sanitizer pass:
#                  the page's WebAssembly is not built with the sanitizers, so
#                  its browser tests would check nothing new there)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0 native_only=0
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --native-only) native_only=1 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
bash scripts/install-deps.sh --tests
page=()
if ((native_only)); then
  page=(-DDEPLETION_WEB_TESTS=OFF)
else
  bash scripts/build-web.sh  # the browser edition; CTest runs its browser tests (label "web")
fi
build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${page[@]}" "$@"
cmake --build "$build"
((build_only)) && exit 0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2
