#!/usr/bin/env bash
# Checks that every C++ file in the repository is formatted as the committed
# .clang-format says. Prints the files that are not, and how to fix them.
# Usage: bash scripts/check-format.sh [--fix]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
# One clang-format call for all the files; it names each file that differs in
# its diagnostics ("FILE:LINE:COLUMN: error: ..."), and fails on none else.
status=0
report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1 >/dev/null)" || status=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
if [ $status -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
    echo "error: clang-format failed:" >&2
    printf '%s\n' "$report" >&2
    exit 1
fi
if [ ${#bad[@]} -gt 0 ]; then
    echo "error: not formatted with the committed .clang-format:" >&2
    printf '    %s\n' "${bad[@]}" >&2
    echo "fix with: bash scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "format: ${#files[@]} files checked"
