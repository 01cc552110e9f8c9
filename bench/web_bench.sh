#!/usr/bin/env bash
# Runs the browser edition's benchmark (bench/web_bench.mjs) on the built page,
# after installing the browser driver the web tests use.
# Usage: bash bench/web_bench.sh [site-dir] [loads] [clicks]
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-web
bash tests/web/install-driver.sh "$PWD/build-web/npm-cache"
node bench/web_bench.mjs "${1:-build-web/site}" "${2:-20}" "${3:-200}"
