#!/usr/bin/env bash
# Run inside a virtual X server by the picture scripts: starts PROGRAM,
# waits for its window, lets it settle for SECONDS (1 by default), saves the
# window alone to SHOT and quits the program.
# Usage: xvfb-run ... bash scripts/lib/shoot-window.sh PROGRAM SHOT [SECONDS]
set -euo pipefail
program="$1"
shot="$2"
settle="${3:-1}"
"$program" 2>/dev/null &
pid=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
sleep "$settle"
import -window "$window" "$shot"
kill "$pid"
wait "$pid" 2>/dev/null || true
