#!/usr/bin/env bash
# Remakes the pictures of the README from the program's own output:
#   docs/pictures/window.png          the window as it starts, drawn under a
#                                     virtual X server (Xvfb);
#   docs/pictures/design1.png .. 3    the page of each design for a sample CV,
#                                     drawn by headless Chromium.
#
# The program is built (build-readme-pictures/, with the sample-page tool) and
# installed with scripts/install-user.sh into a temporary home folder, so the
# window is the installed program and the pages are drawn with the fonts the
# install gives a user; nothing is installed into your own home folder.
# Chromium, ImageMagick, Xvfb and xdotool are installed when missing (as root
# or through sudo).
#
# Usage: bash scripts/make-readme-pictures.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-readme-pictures"
out="$root/docs/pictures"

# Inside the virtual X server: start the installed program, wait for its
# window, let it paint, and save the window alone.
if [ "${1:-}" = "--shoot-window" ]; then
    program="$2"
    shot="$3"
    "$program" &
    pid=$!
    window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
    sleep 1
    import -window "$window" "$shot"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi

# --- what the script needs -------------------------------------------------
bash "$root/scripts/setup.sh"
# Beside what setup.sh installs (the build tools, the fonts): the browser
# and the picture tools.
source "$root/scripts/lib/packages.sh"
install_packages chromium imagemagick xvfb xauth xdotool

# --- the program, installed into a temporary home --------------------------
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCV_BUILD_TESTS=OFF \
    -DCV_BUILD_TOOLS=ON >/dev/null
# Everything the install step installs (the program and cvtool), and the
# sample pages tool.
cmake --build "$build" --parallel

work="$(mktemp -d "${TMPDIR:-/tmp}/cv-pictures.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export CV_OLD_BUILD_DIR="$work/no-earlier-build"
export LANG=C.UTF-8
mkdir -p "$HOME" "$work/pages" "$work/shots" "$out"
bash "$root/scripts/install-user.sh" "$build" >/dev/null
program="$(bash "$root/scripts/install-user.sh" --folder)/cv-designer"

# --- the window --------------------------------------------------------------
xvfb-run -a -s "-screen 0 800x700x24" \
    bash "$root/scripts/make-readme-pictures.sh" --shoot-window "$program" "$work/shots/window.png"
convert "$work/shots/window.png" -dither None -colors 64 -strip "PNG8:$out/window.png"

# --- the pages ---------------------------------------------------------------
"$build/tools/export_sample_pages" "$work/pages" >/dev/null
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
for n in 1 2 3; do
    shot="$work/shots/design$n.png"
    timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile$n" "${sandbox[@]}" \
        --force-device-scale-factor=1 --hide-scrollbars \
        --screenshot="$shot" --window-size=1000,1400 \
        "file://$work/pages/design$n.htm" >"$work/chromium-$n.log" 2>&1 || {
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
