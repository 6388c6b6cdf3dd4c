#!/usr/bin/env bash
# Median start-up time of the program's window beside a bare Qt window, over
# several runs. Needs a display (DISPLAY, e.g. Xvfb) or QT_QPA_PLATFORM.
set -euo pipefail
bench="${1:-build/bench/bench_startup}"
runs="${RUNS:-21}"
for mode in minimal arabic cv; do
    for _ in $(seq "$runs"); do
        "$bench" "$mode" "$(date +%s%N)" 2>/dev/null
    done | sort -n | awk -v m="$mode" '{a[NR]=$1} END {print m, "median ms:", a[int((NR+1)/2)]}'
done
