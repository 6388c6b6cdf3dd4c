#!/usr/bin/env bash
# Sets up, checks the formatting, builds everything with warnings as errors
# (the ci preset, under build/ci) and runs every test, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh --tests
bash scripts/check-format.sh
cmake --preset ci >/dev/null
cmake --build --preset ci --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --preset ci --parallel "$(nproc)"
bash scripts/test-sanitizers.sh
bash scripts/test-fuzz.sh
