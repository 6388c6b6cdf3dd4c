#!/usr/bin/env bash
# Sets up, builds and starts the program:
# 1. installs what building needs (setup.sh; as root or through sudo);
# 2. builds the program alone, optimised, without tests and benchmarks (the
#    release preset, under build/release);
# 3. installs it for this user (install-user.sh): the program folder
#    ${XDG_DATA_HOME:-~/.local/share}/cv-designer, where the saved CVs and
#    the pages are kept, a menu entry and fonts for the pages;
# 4. starts the installed program.
# Running it again rebuilds what changed and installs the newer program; the
# saved CVs and the pages stay as they are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
cmake --preset release >/dev/null
# As many jobs as CMAKE_BUILD_PARALLEL_LEVEL says when it is set, else
# Ninja's own choice.
cmake --build --preset release
bash scripts/install-user.sh "$root/build/release"
exec "$(bash scripts/install-user.sh --folder)/cv-designer"
