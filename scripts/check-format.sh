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
bad=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "error: not formatted with the committed .clang-format:" >&2
    printf '    %s\n' "${bad[@]}" >&2
    echo "fix with: bash scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "format: ${#files[@]} files checked"
