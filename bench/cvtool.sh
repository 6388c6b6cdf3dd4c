#!/usr/bin/env bash
# Times cvtool: "cvtool list" on a data file of 25 CVs, and "cvtool
# import-json" of those 25 into an empty folder, each beside a bare core
# application that starts and quits (the two interleaved, median of RUNS
# runs each, and their ratio), then "cvtool pdf" of one CV in each design
# (the first run and the median of PDF_RUNS; every run starts a new
# renderer, so each is a cold start of Qt WebEngine).
#
# Usage: bench/cvtool.sh [BUILD_DIR]   (default build/ci; needs cvtool,
# cvtool-pdf and bench/bench_bare_core built there)
set -euo pipefail
build="${1:-build/ci}"
runs="${RUNS:-41}"
pdf_runs="${PDF_RUNS:-5}"
cvtool="$build/cvtool"
bare="$build/bench/bench_bare_core"
for f in "$cvtool" "$bare"; do
    [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# 25 complete CVs, added through the tool itself.
{
    echo "["
    for i in $(seq 25); do
        [ "$i" -gt 1 ] && echo ","
        cat <<JSON
{"basics": {"name": "صاحب السيرة رقم $i", "email": "cv$i@example.com", "phone": "0555 123 $i",
  "summary": "العمل في بيئة متطورة تتيح التعلم المستمر",
  "location": {"address": "ص.ب 1234 الرياض\nحي النخيل", "city": "الرياض"}},
 "education": [{"institution": "بكالوريوس علوم الحاسب - جامعة الملك سعود"}],
 "work": [{"position": "مبرمج في شركة الاتصالات 2012-2016"}],
 "skills": [{"name": "برمجة C++ و Qt"}],
 "languages": [{"language": "العربية", "fluency": "اللغة الأم"},
               {"language": "English", "fluency": "جيد جداً"}]}
JSON
    done
    echo "]"
} > "$folder/cvs.json"
"$cvtool" --folder "$folder" import-json "$folder/cvs.json" > /dev/null

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ms() { awk -v s="$1" -v e="$2" 'BEGIN {printf "%.3f\n", (e - s) * 1000}'; }

bare_times=()
list_times=()
for _ in $(seq "$runs"); do
    s=$EPOCHREALTIME; "$bare" > /dev/null; e=$EPOCHREALTIME
    bare_times+=("$(ms "$s" "$e")")
    s=$EPOCHREALTIME; "$cvtool" --folder "$folder" list > /dev/null; e=$EPOCHREALTIME
    list_times+=("$(ms "$s" "$e")")
done
bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
list_ms=$(printf '%s\n' "${list_times[@]}" | median)
echo "bare QCoreApplication median ms: $bare_ms"
echo "cvtool list (25 CVs) median ms:  $list_ms"
awk -v a="$list_ms" -v b="$bare_ms" 'BEGIN {printf "ratio: %.2f\n", a / b}'

# import-json of the 25 CVs into an empty folder, beside the bare
# application again (the data file is removed between runs, untimed).
empty="$folder/empty"
mkdir -p "$empty"
bare_times=()
import_times=()
for _ in $(seq "$runs"); do
    s=$EPOCHREALTIME; "$bare" > /dev/null; e=$EPOCHREALTIME
    bare_times+=("$(ms "$s" "$e")")
    rm -f "$empty/CVDat.MRV"
    s=$EPOCHREALTIME; "$cvtool" --folder "$empty" import-json "$folder/cvs.json" > /dev/null; e=$EPOCHREALTIME
    import_times+=("$(ms "$s" "$e")")
done
bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
import_ms=$(printf '%s\n' "${import_times[@]}" | median)
echo "bare QCoreApplication median ms:        $bare_ms"
echo "cvtool import-json (25 CVs) median ms:  $import_ms"
awk -v a="$import_ms" -v b="$bare_ms" 'BEGIN {printf "ratio: %.2f\n", a / b}'

if [ -x "$build/cvtool-pdf" ]; then
    for design in 1 2 3 4 5; do
        times=()
        for _ in $(seq "$pdf_runs"); do
            s=$EPOCHREALTIME
            "$cvtool" --folder "$folder" pdf 1 --design "$design" -o "$folder/cv.pdf" > /dev/null
            e=$EPOCHREALTIME
            times+=("$(ms "$s" "$e")")
        done
        echo "cvtool pdf design $design ms: first ${times[0]}, median $(printf '%s\n' "${times[@]}" | median)"
    done
fi
