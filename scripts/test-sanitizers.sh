#!/usr/bin/env bash
# Runs the whole test suite a second time, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, the asan preset, under build/asan).
# Any sanitizer report fails the run: undefined behaviour, memory errors and
# leaks abort the test that has them (the options are the asan test
# preset's, in CMakePresets.json; leak suppressions, for third-party
# libraries only, in tests/sanitizers/lsan.supp). Tests labelled webengine
# are left out: Qt WebEngine aborts under AddressSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --preset asan --parallel "$(nproc)" -LE webengine
