#!/usr/bin/env bash
# Draws the window icon, resources/icons/cv-designer.png: 32 x 32 pixels in
# at most 16 colours, on a transparent background. A white page with its
# top-left corner folded, a photo of a person at its top right, the name as
# a blue line and the entries as grey lines under it, aligned to the right
# as an Arabic CV is. Drawn pixel by pixel (no smoothing) except for the
# person, so that it stays sharp at its size.
#
# Usage: bash scripts/make-icon.sh [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/resources/icons/cv-designer.png}"

if ! command -v convert >/dev/null 2>&1; then
    source "$root/scripts/lib/packages.sh"
    install_packages imagemagick
fi

outline='#3c4650'   # page edge
fold='#c8d2dc'      # the folded-over corner
photo='#dbe7f7'     # photo background
person='#1f4f9f'    # the person, and the name line
text='#6e7682'      # the entry lines

# Coordinates are pixel centres: "rectangle 14,3 24,14" covers the pixels
# 14 to 24 across and 3 to 14 down. PNG8 keeps only full transparency, so
# everything that is drawn is opaque.
mkdir -p "$(dirname "$out")"
convert -size 32x32 xc:none +antialias \
    -fill white -stroke "$outline" -strokewidth 1 \
        -draw 'polygon 11,1 26,1 26,30 5,30 5,7' \
    -fill "$fold" -draw 'polygon 5,7 11,7 11,1' \
        -draw 'line 6,7 11,7' -draw 'line 11,2 11,7' \
    -fill "$photo" -stroke "$person" -draw 'rectangle 14,3 24,14' \
    -stroke none -fill "$person" -antialias \
        -draw 'circle 19,7 19,8.9' \
        -draw 'path "M 15.5,14 C 15.6,10.2 22.4,10.2 22.5,14 Z"' \
    +antialias \
    -fill "$person" -draw 'rectangle 9,17 24,18' \
    -fill "$text" \
        -draw 'rectangle 7,21 24,21' \
        -draw 'rectangle 11,24 24,24' \
        -draw 'rectangle 7,27 24,27' \
        -draw 'rectangle 7,10 11,10' \
        -draw 'rectangle 7,13 11,13' \
    -dither None -colors 16 -strip "PNG8:$out"

read -r w h colours <<<"$(identify -format '%w %h %k\n' "$out" | head -n 1)"
if [ "$w" -ne 32 ] || [ "$h" -ne 32 ] || [ "$colours" -gt 16 ]; then
    echo "error: $out is ${w}x${h} with $colours colours" >&2
    exit 1
fi
echo "$out: ${w}x${h}, $colours colours"
