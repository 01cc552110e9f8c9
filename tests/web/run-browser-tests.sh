#!/usr/bin/env bash
# Runs the browser tests of the page in one browser of the system, Chromium or
# Firefox ESR, after installing their driver (install-driver.sh): every
# *.test.mjs of this folder, then fails if node ran fewer files than are here.
# Usage: run-browser-tests.sh <chromium|firefox> <site-dir> <web_reference> <npm-cache-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
browser="$1"
site="$(cd "$2" && pwd)"
reference="$(realpath "$3")"  # the tests run from this folder
bash "$here/install-driver.sh" "$4"
cd "$here"
tests=(*.test.mjs)
# The names of the files from which node's runner reported, written by files-reporter.mjs.
ran="$(mktemp)"
trap 'rm -f "$ran"' EXIT
status=0
DEPLETION_BROWSER="$browser" DEPLETION_SITE="$site" DEPLETION_REFERENCE="$reference" \
  node --test --test-concurrency=1 \
    --test-reporter=spec --test-reporter-destination=stdout \
    --test-reporter=./files-reporter.mjs --test-reporter-destination="$ran" \
    "${tests[@]}" || status=$?
# A test file that is here but did not run (left out above, or never reached)
# fails the run, whatever the tests that ran said.
not_run="$(comm -23 <(printf '%s\n' *.test.mjs | LC_ALL=C sort) <(LC_ALL=C sort "$ran"))"
if [[ -n "$not_run" ]]; then
  echo "Browser test files present but not run:" $not_run >&2
  status=1
fi
echo "Browser test files run: $(wc -l < "$ran") of $(printf '%s\n' *.test.mjs | wc -l)"
exit "$status"
