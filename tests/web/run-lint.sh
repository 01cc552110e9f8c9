#!/usr/bin/env bash
# Lints the page's scripts, the browser tests and the web benchmark with ESLint
# (tests/web/eslint.config.mjs), after installing the tests' tools (install-driver.sh).
# Usage: run-lint.sh <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-driver.sh" "$1"
cd "$here/../.."
"$here/node_modules/.bin/eslint" -c tests/web/eslint.config.mjs src/web/page/*.js tests/web/*.mjs bench/*.mjs
