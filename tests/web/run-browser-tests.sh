#!/usr/bin/env bash
# Runs the browser tests of the page in the system's Chromium. Installs their
# driver (puppeteer-core, pinned by package-lock.json) with npm ci into
# tests/web/node_modules, with npm's cache in the given directory; no browser is
# ever downloaded.
# Usage: run-browser-tests.sh <site-dir> <web_reference> <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$(cd "$1" && pwd)"
reference="$2"
export npm_config_cache="$3"
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1

# npm ci again only when the lock file changed since the last install.
stamp="$here/node_modules/.depletion-lock.sha256"
want="$(sha256sum "$here/package-lock.json" | cut -d' ' -f1)"
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$want" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  echo "$want" > "$stamp"
fi

cd "$here"
DEPLETION_SITE="$site" DEPLETION_REFERENCE="$reference" \
  node --test --test-concurrency=1 page.test.mjs
