#!/usr/bin/env bash
# Installs what is missing, builds Depletion and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --target depletion
exec ./build/src/depletion "$@"
