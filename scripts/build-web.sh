#!/usr/bin/env bash
# Builds the browser edition: the core compiled to WebAssembly with Emscripten,
# and the page around it, in build-web/site/ (open build-web/site/index.html
# straight from disk, or serve it with scripts/serve-web.sh).
# Usage: scripts/build-web.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-web}"

bash scripts/install-deps.sh --web

# Debian's Emscripten finds the JavaScript parser its optimiser needs there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DBUILD_TESTING=OFF -DDEPLETION_WEB_SITE_DIR="$PWD/$build/site"
cmake --build "$build" --target depletion_site
echo "The page: $PWD/$build/site/index.html"
