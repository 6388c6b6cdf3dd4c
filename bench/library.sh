#!/usr/bin/env bash
# The CV library's start-up, in medians of several runs taken in turns:
# its first frame beside a bare Qt window's (and beside a bare window that
# shows one line of Arabic), and its first preview beside the
# cold start of cvtool pdf (one PDF of a CV, the renderer started anew).
# Needs a display (DISPLAY, e.g. Xvfb) or QT_QPA_PLATFORM (offscreen will do).
# Usage: bash bench/library.sh [BUILD_DIR]     (default build/ci; RUNS=11)
set -euo pipefail
build="${1:-build/ci}"
runs="${RUNS:-11}"
bench="$build/bench/bench_library_startup"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# A folder with one CV for cvtool pdf.
folder="$out/folder"
mkdir -p "$folder"
"$build/cvtool" --folder "$folder" import-json /dev/stdin >/dev/null 2>&1 <<'JSON'
{"basics": {"name": "أحمد علي", "email": "ahmad@example.com", "phone": "0501234567",
  "summary": "مهندس صيانة في الشركة السعودية للكهرباء منذ 2012"},
 "education": [{"institution": "جامعة الملك سعود", "area": "هندسة كهربائية",
                "studyType": "بكالوريوس"}]}
JSON
for _ in $(seq "$runs"); do
    "$bench" minimal "$(date +%s%N)" 2>/dev/null >>"$out/minimal"
    "$bench" arabic "$(date +%s%N)" 2>/dev/null >>"$out/arabic"
    "$bench" library "$(date +%s%N)" "$build" 2>/dev/null >>"$out/library"
    "$bench" library-serial "$(date +%s%N)" "$build" 2>/dev/null >>"$out/library-serial"
    "$bench" preview "$(date +%s%N)" "$build" 2>/dev/null >>"$out/preview"
    start=$(date +%s%N)
    "$build/cvtool" --folder "$folder" pdf 1 --design 1 -o "$out/cv.pdf" >/dev/null 2>&1
    echo "$(( ($(date +%s%N) - start) / 1000000 ))" >>"$out/cvtool-pdf"
done
for mode in minimal arabic library library-serial preview cvtool-pdf; do
    printf '%-14s median ms: %8s\n' "$mode" "$(median <"$out/$mode")"
done
awk -v a="$(median <"$out/library")" -v b="$(median <"$out/minimal")" \
    'BEGIN {printf "first frame against a bare window: %.2fx\n", a / b}'
awk -v a="$(median <"$out/library-serial")" -v b="$(median <"$out/minimal")" \
    'BEGIN {printf "first frame, fonts read on the main thread, against a bare window: %.2fx\n", a / b}'
awk -v a="$(median <"$out/library")" -v b="$(median <"$out/arabic")" \
    'BEGIN {printf "first frame against a bare window with one Arabic line: %.2fx\n", a / b}'
awk -v a="$(median <"$out/preview")" -v b="$(median <"$out/cvtool-pdf")" \
    'BEGIN {printf "first preview against cvtool pdf: %.2fx\n", a / b}'
