#!/usr/bin/env bash
# Installs the browser driver of the web tests and benchmarks (puppeteer-core)
# and the page's lint and format tools (ESLint, Prettier), pinned by
# package-lock.json, with npm ci into tests/web/node_modules, again
# only when the lock file has changed. npm's cache goes where the first argument
# says (inside the build directory), and no browser is ever downloaded: the
# tests use the system's Chromium and Firefox ESR.
# Usage: install-driver.sh <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export npm_config_cache="$1"
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1
stamp="$here/node_modules/.depletion-lock.sha256"
want="$(sha256sum "$here/package-lock.json" | cut -d' ' -f1)"
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$want" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  echo "$want" > "$stamp"
fi
