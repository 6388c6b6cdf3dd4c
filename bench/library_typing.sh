#!/usr/bin/env bash
# The CV library's preview following the typing in its form: a program
# folder of 25 full CVs (the long JSON Resume document of the cvtool tests,
# each under an owner name of its own, imported with the build's cvtool),
# then bench_library_typing opens the library on it, chooses CV 1 and the
# design, and times each key typed into the form's field until the preview
# shows the draft's page. Prints each key's time and the median (goal: at
# most 200 ms).
#
# Usage: bash bench/library_typing.sh [BUILD_DIR]
# Environment: KEYS (timed keys, default 40), DESIGN (default 5), GAP_MS
# (pause after each load, default 300), FIELD (default person_name).
# Needs a display (DISPLAY, e.g. Xvfb) or QT_QPA_PLATFORM; with neither,
# offscreen is used.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build/ci}"
if [[ -z "${DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
for program in cvtool bench/bench_library_typing; do
    [[ -x "$build/$program" ]] || { echo "$build/$program is not built" >&2; exit 2; }
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
/usr/bin/python3 - "$root/tests/cli/data/long_resume.json" "$out/all.json" <<'PY'
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    doc = json.load(f)
docs = []
for i in range(25):
    d = json.loads(json.dumps(doc))
    d["basics"]["name"] = d["basics"].get("name", "CV") + " " + str(i + 1)
    docs.append(d)
with open(sys.argv[2], "w", encoding="utf-8") as f:
    json.dump(docs, f, ensure_ascii=False)
PY
mkdir -p "$out/folder"
"$build/cvtool" --folder "$out/folder" import-json "$out/all.json" >/dev/null 2>"$out/import.log" || {
    cat "$out/import.log" >&2
    exit 1
}
echo "$("$build/cvtool" --folder "$out/folder" list | wc -l) CVs in the folder"
"$build/bench/bench_library_typing" "$build" "$out/folder" "${KEYS:-40}" "${DESIGN:-5}" \
    "${GAP_MS:-300}" "${FIELD:-person_name}"
