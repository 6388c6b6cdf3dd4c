#!/usr/bin/env bash
# Remakes the three design thumbnails of the design page,
# resources/thumbnails/design1.png .. design3.png: miniatures, 86 x 110
# pixels in 16 colours, of the pages that the program's own export writes
# for a sample CV. Run it again whenever a design changes, then rebuild the
# program (the pictures are built in as Qt resources).
#
# Steps (scripts/lib/pictures.sh): build the program and
# tools/export_sample_pages under build/pictures, install the program into a
# temporary home folder so that the pages are drawn with the fonts the
# install gives a user, let the tool write the three pages, take a
# screenshot of the top of each page with headless Chromium, and reduce the
# screenshot with ImageMagick. Chromium and ImageMagick are installed when
# missing (as root or through sudo).
#
# Usage: bash scripts/make-thumbnails.sh
# Environment: PICTURES_KEEP=1 keeps the temporary folder (pages and
# full-size screenshots) and prints where it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/resources/thumbnails"

# Size of the thumbnails, and of the browser window the pages are shot in:
# eight times the thumbnail each way (688 x 880), in the thumbnail's aspect,
# just wider than the 620-pixel tables of the pages, so that the whole width
# and the top of a page show with the text as large as it can be.
thumb_w=86
thumb_h=110
shot_w=$((thumb_w * 8))
shot_h=$((thumb_h * 8))

# The build, the install into a temporary home, the sample pages, Chromium.
source "$root/scripts/lib/pictures.sh"
pictures_prepare chromium imagemagick

# --- the screenshots -------------------------------------------------------
for n in 1 2 3; do
    shot="$work/shots/design$n.png"
    chromium_run "$work/chromium-$n.log" --screenshot="$shot" --window-size="$shot_w,$shot_h" \
        "file://$work/pages/design$n.htm" >/dev/null || {
        echo "error: chromium could not render design $n:" >&2
        cat "$work/chromium-$n.log" >&2
        exit 1
    }
    if [ ! -s "$shot" ]; then
        echo "error: chromium wrote no screenshot of design $n:" >&2
        cat "$work/chromium-$n.log" >&2
        exit 1
    fi
done

# --- the thumbnails --------------------------------------------------------
# Reduced as it is, text of a few pixels' stroke fades to a pale grey at one
# eighth; thickening the dark strokes by a pixel first and a mild contrast
# curve afterwards keep the lines of text, the rules and the blue name
# visible. -dither None keeps the flat page background free of noise.
mkdir -p "$out"
for n in 1 2 3; do
    convert "$work/shots/design$n.png" -alpha off -morphology Erode Disk:1 \
        -filter Lanczos -resize "${thumb_w}x${thumb_h}!" -sigmoidal-contrast 3x80% \
        -dither None -colors 16 -strip "PNG8:$out/design$n.png"
done

# --- check -----------------------------------------------------------------
status=0
for n in 1 2 3; do
    file="$out/design$n.png"
    read -r w h colours <<<"$(identify -format '%w %h %k\n' "$file" | head -n 1)"
    if [ "$w" -ne "$thumb_w" ] || [ "$h" -ne "$thumb_h" ] || [ "$colours" -gt 16 ]; then
        echo "error: $file is ${w}x${h} with $colours colours" >&2
        status=1
    else
        echo "$file: ${w}x${h}, $colours colours"
    fi
done
exit $status
