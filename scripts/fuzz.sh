#!/usr/bin/env bash
# Builds the libFuzzer variants of the fuzz targets with clang (ASan + UBSan) and
# runs each for the given number of seconds, one after the other, in a single
# process each (the machine is shared).
#
# Usage: scripts/fuzz.sh <seconds> [target...]      (default: every target)
# Environment:
#   FUZZ_BUILD  build directory        (default: build-fuzz)
#   FUZZ_MERGE  1: merge new inputs of at most FUZZ_MERGE_MAX_LEN bytes
#               (default 64) into the committed corpus afterwards
#   FUZZ_ARGS   more libFuzzer flags, e.g. "-max_len=2048 -len_control=0" for
#               long sessions from the start
#
# Each run starts from the committed corpus fuzz/corpus/<target>/ and grows a
# working corpus in $FUZZ_BUILD/corpus/<target>/, so the repository stays small.
# Crash inputs land in $FUZZ_BUILD/artifacts/; keep each one as a regression file
# in the committed corpus once its cause is understood.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh <seconds> [target...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(text_to_number number_text session measured_cv)

build="${FUZZ_BUILD:-build-fuzz}"
instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDEPLETION_FUZZ=ON -DCMAKE_CXX_FLAGS="$instrument" >/dev/null
for target in "${targets[@]}"; do
    cmake --build "$build" -j2 --target "fuzz_$target"
done

# Qt's and fontconfig's exit-time allocations are not ours (see tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANG=C

for target in "${targets[@]}"; do
    work="$build/corpus/$target"
    artifacts="$build/artifacts"
    mkdir -p "$work" "$artifacts"
    echo "=== $target: ${seconds}s"
    status=0
    "$build/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" ${FUZZ_ARGS:-} || status=$?
    echo "=== $target: exit status $status"
    if [ "${FUZZ_MERGE:-0}" = 1 ]; then
        "$build/fuzz/fuzz_$target" -merge=1 -max_len="${FUZZ_MERGE_MAX_LEN:-64}" \
            "fuzz/corpus/$target" "$work"
    fi
done
