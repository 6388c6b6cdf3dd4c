#!/usr/bin/env bash
# Start-up time and peak memory of the program's window beside a bare Qt
# window, in the same run: the median of several runs of each, and the
# window's medians as multiples of the bare window's. Needs a display
# (DISPLAY, e.g. Xvfb) or QT_QPA_PLATFORM (offscreen will do).
# Usage: bash bench/startup.sh [path/to/bench_startup]   (RUNS=21 by default)
set -euo pipefail
bench="${1:-build/bench/bench_startup}"
runs="${RUNS:-21}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# The modes take turns, so that a slow spell of the machine hits them alike.
for _ in $(seq "$runs"); do
    for mode in minimal arabic cv cv-serial; do
        "$bench" "$mode" "$(date +%s%N)" 2>/dev/null >>"$out/$mode"
    done
done
for mode in minimal arabic cv cv-serial; do
    ms=$(cut -d' ' -f1 "$out/$mode" | median)
    kib=$(cut -d' ' -f2 "$out/$mode" | median)
    echo "$mode $ms $kib" >>"$out/medians"
    printf '%-8s median start-up ms: %8s   median peak memory KiB: %8s\n' "$mode" "$ms" "$kib"
done
awk '$1 == "minimal" {ms = $2; kib = $3}
     $1 != "minimal" && ms > 0 && kib > 0 {
         printf "%-8s against minimal: start-up %.2fx, peak memory %.2fx\n", $1, $2 / ms, $3 / kib
     }' "$out/medians"
