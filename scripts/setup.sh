#!/usr/bin/env bash
# Installs what building, running and testing the program needs on a Debian
# machine: the compiler and build tools, clang-format for the format check,
# clang with its sanitizer and fuzzer runtimes (libclang-rt-14-dev, which
# clang only recommends), the development files of Qt 6, of fontconfig and of
# SQLite (the full CVs are kept in an SQLite database)
# (the windows read the desktop's fonts on a second thread while they start)
# and Arabic fonts; QuaZip and the office tests' readers; Hunspell and its
# Arabic and English dictionaries.
# Does nothing when everything is already there.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libfontconfig-dev libsqlite3-dev clang-format clang
          libclang-rt-14-dev fonts-noto-core fonts-hosny-amiri fonts-dejavu-core)
# The desktop: Qt's translations, fonts for the pages, the page opener
# (xdg-open) and the menu entry checker.
packages+=(qt6-translations-l10n fonts-liberation xdg-utils desktop-file-utils)
# The letters of Chinese, Japanese and Korean CVs, which designs 4 and 5
# draw from the full CV (without them the renderer draws empty boxes and a
# PDF gives none of those words back).
packages+=(fonts-noto-cjk)
# cvtool's PDF renderer (Qt WebEngine), the CV library's printing of its PDF
# (Qt PDF), the reading of a PDF's text layer as pdftotext reads it (poppler's
# C++ library) and the PDF tests' readers (poppler).
packages+=(qt6-webengine-dev qt6-pdf-dev libpoppler-cpp-dev poppler-utils)
# The Word and OpenDocument files' ZIP container (QuaZip for Qt 6).
packages+=(libquazip1-qt6-dev)
# The spell check of the CV library's fields: Hunspell (found through
# pkg-config) and its Arabic and American English dictionaries
# (/usr/share/hunspell/ar.* and en_US.*).
packages+=(libhunspell-dev pkg-config hunspell-ar hunspell-en-us)
# With --tests (the test command): what only the tests need, the office
# tests' readers: LibreOffice headless, python-docx and odfpy.
if [ "${1:-}" = "--tests" ]; then
    packages+=(libreoffice-writer-nogui python3-docx python3-odf)
fi

# shellcheck source=lib/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"
install_packages "${packages[@]}"
