#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by .clang-format, or
# when the page's scripts or style sheet are not as Prettier (.prettierrc.json,
# the version pinned in tests/web/package-lock.json) formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install-deps.sh --tests
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
command -v npm >/dev/null || bash scripts/install-deps.sh --tests
if [[ ! -x tests/web/node_modules/.bin/prettier ]]; then
  # The tests' own tools only; no browser is downloaded (the tests use the system's).
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
(cd tests/web && npx --no-install prettier --check ../../src/web/page/*.js ../../src/web/page/*.css)
echo "format: ok"
