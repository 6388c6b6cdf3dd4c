#!/usr/bin/env bash
# Remakes docs/pictures/library.png, the CV library window of the README,
# from the program's own output: the program is built and installed as for
# the other picture scripts (scripts/lib/pictures.sh: build/pictures,
# installed with scripts/install-user.sh into a temporary home folder), two
# sample CVs are added with cvtool import-json, and the installed cv-library
# is drawn under a virtual X server (Xvfb) once its preview has loaded.
# Nothing is installed into your own home folder. ImageMagick, Xvfb and
# xdotool are installed when missing (as root or through sudo).
#
# Usage: bash scripts/make-library-picture.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs/pictures/library.png"

# The build and the install into a temporary home.
source "$root/scripts/lib/pictures.sh"
pictures_prepare imagemagick xvfb xauth xdotool
folder="$program_folder"
mkdir -p "$(dirname "$out")"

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
    bash "$root/scripts/lib/shoot-window.sh" "$folder/cv-library" "$work/shot.png" 8
convert "$work/shot.png" -filter Lanczos -resize 75% -dither None -colors 96 -strip "PNG8:$out"
identify -format "$out: %w x %h, %b\n" "$out"
