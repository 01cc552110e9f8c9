#!/usr/bin/env bash
# Runs the whole test suite and the fuzz corpus replays once under valgrind's
# memcheck, each test program once as a whole (not once per test case, which
# would start the toolkit under valgrind hundreds of times).
#
# Usage: scripts/memcheck.sh [build-dir]       (default: build-memcheck)
#
# The build is an ordinary one (no sanitizers: valgrind and ASan exclude each
# other). Errors count and definite leaks count; the toolkit's and the system
# libraries' known reports are suppressed by tests/valgrind.supp, which says
# what each entry hides and why it is not ours. Logs: <build>/memcheck/*.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build-memcheck}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j2

logs="$build/memcheck"
mkdir -p "$logs"

# One line per test program built here (scripted checks such as the packaging
# tests run no code of ours under valgrind): the executable, its arguments
# beyond a gtest filter, and its environment, taken from what CTest would run.
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, os, sys
build = os.path.realpath(sys.argv[1])
seen = {}
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command")
    if not command:
        continue
    exe = command[0]
    if not os.path.realpath(exe).startswith(build + os.sep):
        continue
    args = [a for a in command[1:] if not a.startswith("--gtest_")]
    env = []
    for p in test.get("properties", []):
        if p["name"] == "ENVIRONMENT":
            env = p["value"]
    key = (exe, tuple(args))
    if key not in seen:
        seen[key] = env
for (exe, args), env in seen.items():
    print("|".join([exe, " ".join(args), " ".join(env)]))
' "$build" > "$logs/programs.tsv"

# Every action of the session replay takes far longer than its one-second limit
# under valgrind; the limit is about hangs, which memcheck does not look for.
export DEPLETION_SESSION_ACTION_LIMIT_MS=600000

memcheck_failed=0
while IFS='|' read -r exe args env; do
    name="$(basename "$exe")"
    log="$logs/$name.log"
    status=0
    # shellcheck disable=SC2086  # args and env are word lists on purpose
    env $env valgrind --tool=memcheck --error-exitcode=97 --leak-check=full \
        --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --suppressions="$root/tests/valgrind.supp" --gen-suppressions=all \
        --log-file="$log" "$exe" $args >"$log.out" 2>&1 || status=$?
    summary="$(grep -E 'ERROR SUMMARY' "$log" | tail -1 | sed 's/^==[0-9]*== //')"
    case "$status" in
    0) echo "ok         $name  $summary" ;;
    97) echo "MEMCHECK   $name  $summary  (see $log)"; memcheck_failed=1 ;;
    *)
        # Valgrind runs x87 long double arithmetic at 64 bits, so tests of the
        # extended-precision evaluation can fail under it and only under it.
        # Memcheck's own verdict is the error summary above.
        echo "TESTS      $name exit $status; memcheck: $summary"
        grep -E '^\[  FAILED  \] .* ms\)$' "$log.out" | sed 's/^/             /' || true
        ;;
    esac
done < "$logs/programs.tsv"
exit "$memcheck_failed"
