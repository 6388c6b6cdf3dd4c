#!/usr/bin/env bash
# Installs what building and running the program needs on a Debian machine:
# the compiler and build tools (and clang-format for the format check), Qt 6
# development files and Arabic fonts.
# Does nothing when everything is already there.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev clang-format clang libclang-rt-14-dev
          fonts-noto-core fonts-hosny-amiri fonts-dejavu-core)
# The desktop: Qt's translations, fonts for the pages, the page opener
# (xdg-open) and the menu entry checker.
packages+=(qt6-translations-l10n fonts-liberation xdg-utils desktop-file-utils)
# cvtool's PDF renderer (Qt WebEngine) and the PDF tests' readers (poppler).
packages+=(qt6-webengine-dev poppler-utils)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "error: these Debian packages are missing: ${missing[*]}" >&2
    echo "Run this command as root, or install sudo, or install them yourself:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
