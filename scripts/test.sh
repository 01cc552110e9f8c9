#!/usr/bin/env bash
# Installs what is missing, builds Depletion with its tests and runs every test.
# Usage: scripts/test.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build-web.sh  # the browser edition; CTest runs its browser tests (label "web")
build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2
