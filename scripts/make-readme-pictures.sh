#!/usr/bin/env bash
# Remakes the pictures of the README from the program's own output:
#   docs/pictures/window.png          the window as it starts, drawn under a
#                                     virtual X server (Xvfb);
#   docs/pictures/design1.png .. 3    the page of each design for a sample CV,
#                                     drawn by headless Chromium.
#
# The program is built and installed as for the other picture scripts
# (scripts/lib/pictures.sh: build/pictures, installed with
# scripts/install-user.sh into a temporary home folder), so the window is the
# installed program and the pages are drawn with the fonts the install gives
# a user; nothing is installed into your own home folder. Chromium,
# ImageMagick, Xvfb and xdotool are installed when missing (as root or
# through sudo).
#
# Usage: bash scripts/make-readme-pictures.sh
# Environment: PICTURES_KEEP=1 keeps the temporary folder and prints where
# it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs/pictures"

# The build, the install into a temporary home, the sample pages, Chromium.
source "$root/scripts/lib/pictures.sh"
pictures_prepare chromium imagemagick xvfb xauth xdotool
program="$program_folder/cv-designer"
mkdir -p "$out"

# --- the window --------------------------------------------------------------
xvfb-run -a -s "-screen 0 800x700x24" \
    bash "$root/scripts/lib/shoot-window.sh" "$program" "$work/shots/window.png"
convert "$work/shots/window.png" -dither None -colors 64 -strip "PNG8:$out/window.png"

# --- the pages ---------------------------------------------------------------
for n in 1 2 3; do
    shot="$work/shots/design$n.png"
    chromium_run "$work/chromium-$n.log" --screenshot="$shot" --window-size=1000,1400 \
        "file://$work/pages/design$n.htm" >/dev/null || {
        echo "error: chromium could not draw design $n:" >&2
        cat "$work/chromium-$n.log" >&2
        exit 1
    }
    # Half size: the page's 620-pixel table and its text stay readable.
    convert "$shot" -alpha off \
        -filter Lanczos -resize 50% -dither None -colors 64 -strip "PNG8:$out/design$n.png"
done

for f in window design1 design2 design3; do
    identify -format "$out/%f: %w x %h, %b\n" "$out/$f.png"
done
