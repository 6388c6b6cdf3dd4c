#!/usr/bin/env bash
# Remakes the three pictures of each one-column design, design 4 (Arabic)
# and design 5 (English), in docs/pictures/ from the page the program's own
# export writes for a sample CV (tools/export_sample_pages; an English one
# for design 5), N being 4 or 5:
#   designN-desktop.png  the page in a browser window 1000 pixels wide
#   designN-phone.png    the page on a phone screen 390 pixels wide
#   designN-print.png    the page printed on A4 (15 mm margins), at 60 dpi
# and checks on the way, for the sample CVs, for the full CV of the export
# tests (every field filled) in both designs and for their English CV in
# design 5: nothing scrolls sideways at 320, 390 and 1000 pixels, and a
# print is one page.
#
# Steps (scripts/lib/pictures.sh): build the program and
# tools/export_sample_pages under build/pictures, install the program into a
# temporary home folder so that the pages are drawn with the fonts the
# install gives a user, let the tool write the pages, measure, shoot and
# print them with headless Chromium, count the printed pages with pdfinfo,
# turn the print into a picture with pdftoppm and reduce the pictures with
# ImageMagick. Chromium, poppler-utils, ImageMagick and the fonts are
# installed when missing (as root or through sudo).
#
# Chromium's headless window is at least 500 pixels wide, so narrower views
# are made by showing the page in a frame of the wanted width inside a
# wider window: the frame is the page's viewport, as a phone's screen is.
#
# Usage: bash scripts/make-one-column-pictures.sh
# Environment: PICTURES_KEEP=1 keeps the temporary folder (pages, full-size
# screenshots, PDFs) and prints where it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs/pictures"

desktop_w=1000
phone_w=390
narrowest_w=320
desktop_picture_w=700 # the desktop shot reduced to this width

# The build, the install into a temporary home, the sample pages, Chromium.
source "$root/scripts/lib/pictures.sh"
pictures_prepare chromium poppler-utils imagemagick
designs=(4 5)
# The sample CVs, the full CV of the tests, the English CV of the tests.
pages=(design4 full_cv-design4 design5 full_cv-design5 english_cv-design5)

# A page in a frame of the given width (and height), beside the pages, so
# that the frame's script may read the page's sizes.
frame_page() { # PAGE WIDTH HEIGHT -> path of the framing page
    local frame="$work/pages/frame-$1-$2.html"
    cat >"$frame" <<EOF
<!DOCTYPE html>
<html><body style="margin:0">
<iframe id="page" src="$1.htm" scrolling="no" style="display:block;border:0;width:$2px;height:$3px"></iframe>
<script>
page.onload = function () {
    var d = page.contentDocument.documentElement;
    document.body.dataset.sizes = d.scrollWidth + " " + d.scrollHeight;
};
</script>
</body></html>
EOF
    echo "$frame"
}

# measure PAGE WIDTH -> "scrollWidth scrollHeight" of the page at that width
measure() {
    local frame dom
    frame="$(frame_page "$1" "$2" 600)"
    dom="$(chromium_run "$work/measure-$1-$2.log" --allow-file-access-from-files \
        --window-size=1200,800 \
        --virtual-time-budget=5000 --dump-dom "file://$frame")" || {
        echo "error: chromium could not measure $1 at $2 pixels:" >&2
        cat "$work/measure-$1-$2.log" >&2
        exit 1
    }
    sed -n 's/.*data-sizes="\([0-9]*\) \([0-9]*\)".*/\1 \2/p' <<<"$dom"
}

# shoot PAGE WIDTH PNG: the whole page at that width
shoot() {
    local width height frame window_w
    read -r width height <<<"$(measure "$1" "$2")"
    frame="$(frame_page "$1" "$2" "$height")"
    window_w=$(($2 > 500 ? $2 : 500))
    chromium_run "$work/shot-$1-$2.log" --allow-file-access-from-files \
        --window-size="$window_w,$height" \
        --screenshot="$3.full.png" "file://$frame" >/dev/null || {
        echo "error: chromium could not shoot $1 at $2 pixels:" >&2
        cat "$work/shot-$1-$2.log" >&2
        exit 1
    }
    convert "$3.full.png" -crop "${2}x${height}+0+0" +repage "$3"
}

# print PAGE PDF: A4, the page's own margins, no header or footer
print_pdf() {
    chromium_run "$work/print-$1.log" --no-pdf-header-footer --print-to-pdf="$2" \
        "file://$work/pages/$1.htm" >/dev/null || {
        echo "error: chromium could not print $1:" >&2
        cat "$work/print-$1.log" >&2
        exit 1
    }
}

# --- checks --------------------------------------------------------------------
status=0
for page in "${pages[@]}"; do
    for width in "$narrowest_w" "$phone_w" "$desktop_w"; do
        read -r scroll_w scroll_h <<<"$(measure "$page" "$width")"
        if [ -z "${scroll_w:-}" ] || [ "$scroll_w" -gt "$width" ]; then
            echo "error: $page at $width pixels is ${scroll_w:-?} pixels wide" >&2
            status=1
        else
            echo "$page at $width pixels: nothing wider (${scroll_w} x ${scroll_h})"
        fi
    done
    print_pdf "$page" "$work/$page.pdf"
    read -r _ sheets <<<"$(pdfinfo "$work/$page.pdf" | grep '^Pages:')"
    paper="$(pdfinfo "$work/$page.pdf" | sed -n 's/^Page size: *//p')"
    if [ "$sheets" != 1 ]; then
        echo "error: $page prints on $sheets pages" >&2
        status=1
    else
        echo "$page in print: 1 page, $paper"
    fi
done

# --- the pictures ----------------------------------------------------------------
mkdir -p "$out"
for n in "${designs[@]}"; do
    shoot "design$n" "$desktop_w" "$work/shots/design$n-desktop.png"
    shoot "design$n" "$phone_w" "$work/shots/design$n-phone.png"
    pdftoppm -png -r 60 -singlefile "$work/design$n.pdf" "$work/shots/design$n-print"

    # 64 colours keep the anti-aliased text smooth at a fraction of the size.
    convert "$work/shots/design$n-desktop.png" -filter Lanczos -resize "${desktop_picture_w}x" \
        -dither None -colors 64 -strip "PNG8:$out/design$n-desktop.png"
    for name in phone print; do
        convert "$work/shots/design$n-$name.png" -dither None -colors 64 -strip \
            "PNG8:$out/design$n-$name.png"
    done

    for name in desktop phone print; do
        file="$out/design$n-$name.png"
        echo "$file: $(identify -format '%w x %h' "$file"), $(($(stat -c %s "$file") / 1024)) KB"
    done
done
exit $status
