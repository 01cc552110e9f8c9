#!/usr/bin/env bash
# Runs the browser tests of the page in one browser of the system, Chromium or
# Firefox ESR, after installing their driver (install-driver.sh).
# Usage: run-browser-tests.sh <chromium|firefox> <site-dir> <web_reference> <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
browser="$1"
site="$(cd "$2" && pwd)"
reference="$3"
bash "$here/install-driver.sh" "$4"
cd "$here"
DEPLETION_BROWSER="$browser" DEPLETION_SITE="$site" DEPLETION_REFERENCE="$reference" \
  node --test --test-concurrency=1 page.test.mjs language.test.mjs chart.test.mjs installable.test.mjs screens.test.mjs accessibility.test.mjs share.test.mjs
