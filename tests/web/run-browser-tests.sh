#!/usr/bin/env bash
# Runs the browser tests of the page in the system's Chromium, after installing
# their driver (install-driver.sh).
# Usage: run-browser-tests.sh <site-dir> <web_reference> <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$(cd "$1" && pwd)"
reference="$2"
bash "$here/install-driver.sh" "$3"
cd "$here"
DEPLETION_SITE="$site" DEPLETION_REFERENCE="$reference" \
  node --test --test-concurrency=1 page.test.mjs language.test.mjs chart.test.mjs
