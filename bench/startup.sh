#!/usr/bin/env bash
# Start-up benchmark: the time from starting the process to the main window shown
# and painted once, and the resident memory at that moment, of the program and
# of bench/minimal_qt (a Qt 6 Widgets main window with a menu bar and a label:
# the floor of any Qt program here). The two run alternately, so that load from
# other processes falls on both alike; the medians and their ratios are printed.
#
# Usage: bench/startup.sh [build-dir] [runs]      (defaults: build, 20)
# Both programs print "FIRST_FRAME <µs> <KiB>" and quit when
# DEPLETION_BENCH_STARTUP is set. The platform is offscreen unless
# QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-20}"
program="$build/src/depletion"
floor="$build/bench/minimal_qt"
for exe in "$program" "$floor"; do
  [[ -x "$exe" ]] || { echo "missing $exe: build the targets depletion and minimal_qt" >&2; exit 1; }
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export DEPLETION_BENCH_STARTUP=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# One run: prints "<milliseconds to first frame> <resident KiB>".
measure() {
  local start=$EPOCHREALTIME marker
  marker=$("$1" 2>/dev/null | grep '^FIRST_FRAME') || { echo "no marker from $1" >&2; exit 1; }
  read -r _ shown kib <<<"$marker"
  local start_us=${start/./}
  awk -v a="$start_us" -v b="$shown" -v k="$kib" 'BEGIN { printf "%.2f %d\n", (b - a) / 1000, k }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured run of each fills the file cache.
measure "$program" >/dev/null
measure "$floor" >/dev/null

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((i = 0; i < runs; i++)); do
  echo "program $(measure "$program")" >>"$results"
  echo "floor $(measure "$floor")" >>"$results"
done

column_median() { awk -v who="$1" -v col="$2" '$1 == who { print $col }' "$results" | median; }
program_ms=$(column_median program 2)
floor_ms=$(column_median floor 2)
program_kib=$(column_median program 3)
floor_kib=$(column_median floor 3)

echo "start-up to first frame, $runs runs each, alternating, platform $QT_QPA_PLATFORM:"
awk -v p="$program_ms" -v f="$floor_ms" \
  'BEGIN { printf "  time      median %8.2f ms   floor %8.2f ms   ratio %.3f\n", p, f, p / f }'
awk -v p="$program_kib" -v f="$floor_kib" \
  'BEGIN { printf "  resident  median %8d KiB  floor %8d KiB  ratio %.3f\n", p, f, p / f }'
