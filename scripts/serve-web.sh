#!/usr/bin/env bash
# Serves the built browser edition (build-web/site, see scripts/build-web.sh) on
# this machine only, at http://127.0.0.1:PORT/ (default 8080), until stopped
# with Ctrl+C. Opening build-web/site/index.html from disk works as well.
# Usage: scripts/serve-web.sh [port] [site-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
site="${2:-build-web/site}"
if [[ ! -f "$site/index.html" ]]; then
  echo "No page in $site: build it with scripts/build-web.sh" >&2
  exit 1
fi
echo "Serving $site at http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
