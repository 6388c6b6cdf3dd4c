#!/usr/bin/env bash
# The CV library's preview switch between two full CVs: each build's own
# cvtool imports the two JSON Resume documents into a fresh program folder,
# then bench_library_switch opens the library on it, waits for the first
# preview, chooses the design and moves the selection between CV 1 and CV 2,
# timing each switch from the selection change to the preview's page loaded.
# Runs of the two builds are taken in turns; the switches of all runs of a
# build are pooled. Prints, per build, the median and the 10th and 90th
# percentiles of the whole switch and of its parts (window: the page built
# and handed to the view; load: the view's load; fonts: the font wait after
# it), the median by the CV switched to with the size of its page, and the
# ratio of the second build's median to the first's.
#
# Usage: bash bench/library_switch.sh DOC1 DOC2 [BUILD_DIR] [BASE_BUILD_DIR]
#   DOC1, DOC2      two JSON Resume documents (long ones: the full CVs)
#   BUILD_DIR       the build measured (default build/ci)
#   BASE_BUILD_DIR  a build to measure it against (for example one of an
#                   older commit, with bench_library_switch.cpp copied into
#                   its bench folder); left out, only BUILD_DIR is measured
# Environment: RUNS (processes per build, default 5), SWITCHES (timed
# switches per process, default 40), WARM_UP (untimed switches first,
# default 4), DESIGN (default 5), GAP_MS (pause after each load, default 100).
# Needs a display (DISPLAY, e.g. Xvfb) or QT_QPA_PLATFORM; with neither,
# offscreen is used.
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '14,24p' "$0" >&2
    exit 2
fi
doc1="$1"
doc2="$2"
build="${3:-build/ci}"
base="${4:-}"
runs="${RUNS:-5}"
switches="${SWITCHES:-40}"
warm_up="${WARM_UP:-4}"
design="${DESIGN:-5}"
gap="${GAP_MS:-100}"
if [[ -z "${DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
for doc in "$doc1" "$doc2"; do
    [[ -f "$doc" ]] || { echo "no such document: $doc" >&2; exit 2; }
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

builds=("$build")
names=(measured)
if [[ -n "$base" ]]; then
    builds=("$base" "$build")
    names=(base measured)
fi

# One folder per build, made by that build's own cvtool: an older store
# keeps what its own import keeps.
for i in "${!builds[@]}"; do
    b="${builds[$i]}"
    for program in cvtool bench/bench_library_switch; do
        [[ -x "$b/$program" ]] || { echo "$b/$program is not built" >&2; exit 2; }
    done
    folder="$out/folder-$i"
    mkdir -p "$folder"
    for doc in "$doc1" "$doc2"; do
        if ! "$b/cvtool" --folder "$folder" import-json "$doc" >/dev/null 2>"$out/import.log"; then
            echo "$b/cvtool could not import $doc:" >&2
            cat "$out/import.log" >&2
            exit 1
        fi
    done
    echo "${names[$i]} ($b): $(ls "$folder" | tr '\n' ' ')"
    "$b/cvtool" --folder "$folder" list | sed 's/^/    /'
done

for run in $(seq "$runs"); do
    for i in "${!builds[@]}"; do
        b="${builds[$i]}"
        if ! "$b/bench/bench_library_switch" "$b" "$out/folder-$i" "$switches" "$design" \
            "$warm_up" "$gap" >"$out/run-$i-$run" 2>"$out/err-$i-$run"; then
            echo "run $run of $b failed:" >&2
            cat "$out/err-$i-$run" >&2
            exit 1
        fi
        grep '^switch [0-9]' "$out/run-$i-$run" >>"$out/switches-$i"
    done
done

# Columns of a switch line: switch N CV ms TOTAL WINDOW LOAD FONTS BYTES
stats() { # column [cv]
    awk -v c="$1" -v cv="${2:-}" '$1 == "switch" && (cv == "" || $3 == cv) {print $c}' |
        sort -n | awk '{a[NR] = $1}
            END {
                if (NR == 0) { print "-"; exit }
                m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
                lo = a[int(NR * 0.1) > 0 ? int(NR * 0.1) : 1]
                hi = a[int(NR * 0.9) > 0 ? int(NR * 0.9) : 1]
                printf "%8.2f ms (p10 %7.2f, p90 %7.2f)\n", m, lo, hi
            }'
}
median() { # column
    awk -v c="$1" '$1 == "switch" {print $c}' | sort -n |
        awk '{a[NR] = $1} END {print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

echo "design $design, $runs runs of $switches switches each (after $warm_up untimed), ${gap} ms apart"
for i in "${!builds[@]}"; do
    f="$out/switches-$i"
    echo "${names[$i]} (${builds[$i]}), $(wc -l <"$f") switches:"
    printf '    switch  %s\n' "$(stats 5 <"$f")"
    printf '    window  %s\n' "$(stats 6 <"$f")"
    printf '    load    %s\n' "$(stats 7 <"$f")"
    printf '    fonts   %s\n' "$(stats 8 <"$f")"
    for cv in 1 2; do
        bytes="$(awk -v cv="$cv" '$3 == cv {print $9; exit}' "$f")"
        printf '    to CV %s (page of %s bytes): %s\n' "$cv" "$bytes" "$(stats 5 "$cv" <"$f")"
    done
done
if [[ -n "$base" ]]; then
    for part in 5:switch 6:window 7:load 8:fonts; do
        column="${part%%:*}"
        awk -v a="$(median "$column" <"$out/switches-1")" -v b="$(median "$column" <"$out/switches-0")" \
            -v what="${part#*:}" 'BEGIN {printf "%-6s measured against base: %.2fx\n", what, a / b}'
    done
fi
