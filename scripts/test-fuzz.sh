#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the fuzz preset, under build/fuzz) and
# runs each for a bounded time, all at once, on a copy of its committed seed
# corpus (tests/fuzz/corpus/<target>/), so that the committed corpus is never
# changed. A crash, a sanitizer report, a leak or a broken invariant fails
# the run; the input that did it is kept under build/fuzz/runs/<target>/.
# Usage: bash scripts/test-fuzz.sh [SECONDS]   (default 30 per target)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Longest input of each target: one record; 27 records and a part (more than
# the store holds); a page's fields; one record; a JSON file; a database of
# a few full CVs in pages of 512 bytes.
declare -A max_len=([record]=1700 [datafile]=47000 [page]=16384 [json_roundtrip]=1700
                    [json_import]=16384 [office]=16384 [full_cv_database]=32768)
runs="$root/build/fuzz/runs"
rm -rf "$runs"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

pids=()
for target in "${!max_len[@]}"; do
    work="$runs/$target"
    mkdir -p "$work/corpus"
    cp "tests/fuzz/corpus/$target/"* "$work/corpus/"
    (
        cd "$work"
        "$root/build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
            -max_len="${max_len[$target]}" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$work/" corpus >"$work/log" 2>&1
    ) &
    pids+=("$!:$target")
done

failed=()
for entry in "${pids[@]}"; do
    if ! wait "${entry%%:*}"; then
        failed+=("${entry#*:}")
    fi
done
for target in "${!max_len[@]}"; do
    execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$runs/$target/log" |
             grep -o '[0-9]*$' || true)"
    echo "fuzz_$target: ${execs:-?} inputs in ${seconds} s"
done
if [ ${#failed[@]} -gt 0 ]; then
    for target in "${failed[@]}"; do
        echo "error: fuzz_$target failed; its log ($runs/$target/log) ends:" >&2
        tail -n 40 "$runs/$target/log" >&2
    done
    exit 1
fi
