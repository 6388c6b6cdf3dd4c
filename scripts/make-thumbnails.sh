#!/usr/bin/env bash
# Remakes the three design thumbnails of the design page,
# resources/thumbnails/design1.png .. design3.png: miniatures, 86 x 110
# pixels in 16 colours, of the pages that the program's own export writes
# for a sample CV. Run it again whenever a design changes, then rebuild the
# program (the pictures are built in as Qt resources).
#
# Steps: build tools/export_sample_pages under build-thumbnails/, let it
# write the three pages into a temporary folder, take a screenshot of the top
# of each page with headless Chromium, and reduce the screenshot with
# ImageMagick. Chromium and ImageMagick are installed when missing (as root
# or through sudo).
#
# Usage: bash scripts/make-thumbnails.sh
# Environment: THUMB_KEEP=1 keeps the temporary folder (pages and full-size
# screenshots) and prints where it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-thumbnails"
out="$root/resources/thumbnails"

# Size of the thumbnails, and of the browser window the pages are shot in:
# eight times the thumbnail each way (688 x 880), in the thumbnail's aspect,
# just wider than the 620-pixel tables of the pages, so that the whole width
# and the top of a page show with the text as large as it can be.
thumb_w=86
thumb_h=110
shot_w=$((thumb_w * 8))
shot_h=$((thumb_h * 8))

# --- what the script needs -------------------------------------------------
bash "$root/scripts/setup.sh"
# Beside what setup.sh installs (the build tools, the fonts): the browser
# and the picture tools.
source "$root/scripts/lib/packages.sh"
install_packages chromium imagemagick

# --- the pages ---------------------------------------------------------------
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCV_BUILD_TESTS=OFF \
    -DCV_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" --target export_sample_pages --parallel

work="$(mktemp -d "${TMPDIR:-/tmp}/cv-thumbnails.XXXXXX")"
if [ "${THUMB_KEEP:-0}" = 1 ]; then
    echo "Temporary files kept in $work"
else
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/pages" "$work/shots"
"$build/tools/export_sample_pages" "$work/pages" >/dev/null

# The pages name "Traditional Arabic" and "Arial", which a Debian machine
# does not have; draw them with Amiri and Liberation Sans (falling back to
# Noto and DejaVu) so that the miniatures look like the pages on Windows.
# Amiri's slanted face hardly leans, so italic "Traditional Arabic" (the name
# in the banner of design 3) is drawn with Noto Naskh Arabic, which has no
# italic face and which Chromium therefore slants, as Windows does.
cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family" qual="any"><string>Traditional Arabic</string></test>
    <test name="slant" compare="more"><const>roman</const></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Noto Naskh Arabic</string>
    </edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any"><string>Traditional Arabic</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Amiri</string><string>Noto Naskh Arabic</string>
    </edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any"><string>Arial</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Liberation Sans</string><string>DejaVu Sans</string>
      <string>Noto Naskh Arabic</string>
    </edit>
  </match>
</fontconfig>
EOF

# --- the screenshots -------------------------------------------------------
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)

for n in 1 2 3; do
    profile="$(mktemp -d "$work/profile.XXXXXX")"
    shot="$work/shots/design$n.png"
    FONTCONFIG_FILE="$work/fonts.conf" timeout 120 chromium \
        --headless --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" "${sandbox[@]}" \
        --force-device-scale-factor=1 --hide-scrollbars \
        --screenshot="$shot" --window-size="$shot_w,$shot_h" \
        "file://$work/pages/design$n.htm" >"$work/chromium-$n.log" 2>&1 || {
        echo "error: chromium could not render design $n:" >&2
        cat "$work/chromium-$n.log" >&2
        exit 1
    }
    if [ ! -s "$shot" ]; then
        echo "error: chromium wrote no screenshot of design $n:" >&2
        cat "$work/chromium-$n.log" >&2
        exit 1
    fi
    rm -rf "$profile"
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
