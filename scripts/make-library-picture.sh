#!/usr/bin/env bash
# Remakes docs/pictures/library.png, the CV library window of the README,
# from the program's own output: the program is built (release preset) and
# installed with scripts/install-user.sh into a temporary home folder, two
# sample CVs are added with cvtool import-json, and the installed cv-library
# is drawn under a virtual X server (Xvfb) once its preview has loaded.
# Nothing is installed into your own home folder. ImageMagick, Xvfb and
# xdotool are installed when missing (as root or through sudo).
#
# Usage: bash scripts/make-library-picture.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs/pictures/library.png"

# Inside the virtual X server: start the library, wait for its window and
# for the preview, and save the window alone.
if [ "${1:-}" = "--shoot-window" ]; then
    program="$2"
    shot="$3"
    "$program" 2>/dev/null &
    pid=$!
    window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
    sleep 8
    import -window "$window" "$shot"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi

bash "$root/scripts/setup.sh"
source "$root/scripts/lib/packages.sh"
install_packages imagemagick xvfb xauth xdotool

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --parallel

work="$(mktemp -d "${TMPDIR:-/tmp}/cv-library-picture.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export CV_OLD_BUILD_DIR="$work/no-earlier-build"
export LANG=C.UTF-8
mkdir -p "$HOME" "$(dirname "$out")"
bash "$root/scripts/install-user.sh" "$root/build/release" >/dev/null
folder="$(bash "$root/scripts/install-user.sh" --folder)"

cat >"$work/sample.json" <<'EOF'
[{"basics": {"name": "أحمد محمد العلي", "email": "ahmad@example.com", "phone": "0501234567",
   "location": {"city": "الرياض", "address": "حي النخيل"},
   "summary": "مهندس برمجيات يطور تطبيقات سطح المكتب"},
  "work": [{"name": "شركة التقنية", "position": "مطور أول", "startDate": "2015"}],
  "education": [{"institution": "جامعة الملك سعود", "area": "علوم الحاسب",
                 "studyType": "بكالوريوس"}]},
 {"basics": {"name": "سارة خالد", "email": "sara@example.com",
   "summary": "مصممة جرافيك في الهوية البصرية والمطبوعات", "phone": "0559876543"},
  "education": [{"institution": "جامعة جدة", "area": "التصميم", "studyType": "بكالوريوس"}]}]
EOF
"$folder/cvtool" import-json "$work/sample.json" >/dev/null

xvfb-run -a -s "-screen 0 1280x900x24" \
    bash "$root/scripts/make-library-picture.sh" --shoot-window "$folder/cv-library" "$work/shot.png"
convert "$work/shot.png" -filter Lanczos -resize 75% -dither None -colors 96 -strip "PNG8:$out"
identify -format "$out: %w x %h, %b\n" "$out"
