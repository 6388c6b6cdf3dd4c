#!/usr/bin/env bash
# Tests scripts/install-user.sh in folders of its own: HOME, XDG_DATA_HOME and
# XDG_CONFIG_HOME all point into a temporary folder, so nothing is installed
# into the real user's folders.
#
# Usage: bash test_install_user.sh SOURCE_DIR BUILD_DIR
# BUILD_DIR: a configured and built tree whose install step is used.
set -euo pipefail
src="$1"
build="$2"
script="$src/scripts/install-user.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/cv-install-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
check() { # check DESCRIPTION COMMAND...
    local what="$1"
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}
listing() { # every file under the user's folders with its size, time and link target
    (cd "$work/user" && find . -printf '%p %y %s %T@ %l\n' | sort)
}
# The Exec line of the entry's main group (desktop actions have their own).
exec_of() { sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$1"; }
# The Exec line of one desktop action.
action_exec_of() { sed -n "/^\\[Desktop Action $2\\]/,/^\\[/ s/^Exec=//p" "$1"; }

# --- a user with XDG folders of their own ----------------------------------
export HOME="$work/user/home"
export XDG_DATA_HOME="$work/user/data"
export XDG_CONFIG_HOME="$work/user/config"
export XDG_CACHE_HOME="$work/cache"
export CV_OLD_BUILD_DIR="$work/user/old-build"
mkdir -p "$HOME" "$CV_OLD_BUILD_DIR"
prefix="$XDG_DATA_HOME/cv-designer"
entry="$XDG_DATA_HOME/applications/cv-designer.desktop"
fonts="$XDG_CONFIG_HOME/fontconfig/conf.d/60-cv-designer.conf"

# The earlier layout kept two saved CVs in build/.
head -c 3400 /dev/urandom >"$CV_OLD_BUILD_DIR/CVDat.MRV"
cp "$CV_OLD_BUILD_DIR/CVDat.MRV" "$work/old-data"

bash "$script" "$build" >"$work/first.log"
check "the program folder is made" test -d "$prefix"
check "the executable is at its top" test -x "$prefix/cv-designer"
check "nothing but the executables, the data file and the pages is put there" \
    bash -c '[ -z "$(cd "$1" && ls -A | grep -v -x -e cv-designer -e cvtool -e cvtool-pdf -e cv-library -e cv-library-preview.so -e cv-photo-fit.so -e cv-office-zip.so -e CVDat.MRV)" ]' _ "$prefix"
check "the old data file is copied over" cmp -s "$work/old-data" "$prefix/CVDat.MRV"
check "the old data file stays where it was" cmp -s "$work/old-data" "$CV_OLD_BUILD_DIR/CVDat.MRV"
check "the menu entry passes desktop-file-validate" desktop-file-validate "$entry"
check "the menu entry starts the installed executable" \
    test "$(exec_of "$entry")" = "$prefix/cv-designer"
check "the menu entry names its icon" grep -qx 'Icon=cv-designer' "$entry"
library_entry="$XDG_DATA_HOME/applications/cv-library.desktop"
if [ -x "$build/cv-library" ]; then
    check "the library is installed beside the editor" test -x "$prefix/cv-library"
    check "the library's entry passes desktop-file-validate" desktop-file-validate "$library_entry"
    check "the library's entry starts the installed library" \
        test "$(exec_of "$library_entry")" = "$prefix/cv-library"
    check "the library's entry has an Arabic name" grep -qx 'Name\[ar\]=مكتبة السير الذاتية' "$library_entry"
    check "the editor's entry has an action that starts the library" \
        test "$(action_exec_of "$entry" library)" = "$prefix/cv-library"
    check "the editor's entry lists that action" grep -qx 'Actions=library;' "$entry"
fi
check "the icon is in the hicolor theme" \
    cmp -s "$src/resources/icons/cv-designer.png" "$XDG_DATA_HOME/icons/hicolor/32x32/apps/cv-designer.png"
check "the fontconfig file is the committed one" \
    cmp -s "$src/resources/fontconfig/60-cv-designer.conf" "$fonts"
check "\"Traditional Arabic\" is drawn with Amiri" \
    test "$(fc-match -f '%{family[0]}' 'Traditional Arabic')" = Amiri
check "italic \"Traditional Arabic\" is drawn with Noto Naskh Arabic" \
    test "$(fc-match -f '%{family[0]}' 'Traditional Arabic:italic')" = "Noto Naskh Arabic"
check "\"Arabic Transparent\" is drawn with Noto Naskh Arabic" \
    test "$(fc-match -f '%{family[0]}' 'Arabic Transparent')" = "Noto Naskh Arabic"
check "\"Arial\" is drawn with Liberation Sans" \
    test "$(fc-match -f '%{family[0]}' 'Arial')" = "Liberation Sans"
check "no cvtool link without a cvtool" bash -c '[ -x "$1/cvtool" ] || [ ! -e "$2/.local/bin/cvtool" ]' _ "$prefix" "$HOME"

# The user works: the data file and the pages change; the old layout's file
# changes too. A second install replaces neither and is otherwise a no-op.
head -c 1700 /dev/urandom >>"$prefix/CVDat.MRV"
printf 'page\r\n' >"$prefix/Ali1.HTM"
cp "$prefix/CVDat.MRV" "$work/user-data"
printf 'more' >>"$CV_OLD_BUILD_DIR/CVDat.MRV"
before="$(listing)"
bash "$script" "$build" >"$work/second.log"
check "a second install keeps the data file byte for byte" cmp -s "$work/user-data" "$prefix/CVDat.MRV"
check "a second install keeps the pages" test "$(cat "$prefix/Ali1.HTM")" = $'page\r'
check "a second install changes no file" test "$before" = "$(listing)"
check "a second install reports nothing installed" bash -c '! grep -q -e "^Installed:" -e "^Copied" "$1"' _ "$work/second.log"

# A data file already in the program folder is never replaced by the old one,
# not even when it is empty (as the program leaves it at its first start).
: >"$prefix/CVDat.MRV"
bash "$script" "$build" >/dev/null
check "an existing data file, even empty, is not replaced by the old one" test ! -s "$prefix/CVDat.MRV"
rm "$prefix/CVDat.MRV"
ln -s "$work/nowhere" "$prefix/CVDat.MRV"
bash "$script" "$build" >/dev/null
check "a data file that is a dangling link is left alone" test "$(readlink "$prefix/CVDat.MRV")" = "$work/nowhere"
rm "$prefix/CVDat.MRV"

# --- defaults: no XDG variables, a home folder with a space ----------------
unset XDG_DATA_HOME XDG_CONFIG_HOME
export HOME="$work/user/my home"
export CV_OLD_BUILD_DIR="$work/no-old-build"
mkdir -p "$HOME"
# A build tree of a fake program with a cvtool, to see the link made.
fake="$work/fake-build"
mkdir -p "$fake"
printf '#!/bin/sh\necho fake\n' >"$fake/cv-designer"
cp "$fake/cv-designer" "$fake/cvtool"
cat >"$fake/cmake_install.cmake" <<CMAKE
file(INSTALL DESTINATION "\${CMAKE_INSTALL_PREFIX}" TYPE EXECUTABLE FILES "$fake/cv-designer" "$fake/cvtool")
CMAKE
bash "$script" "$fake" >"$work/default.log"
prefix="$HOME/.local/share/cv-designer"
entry="$HOME/.local/share/applications/cv-designer.desktop"
check "without XDG_DATA_HOME the program folder is ~/.local/share/cv-designer" test -x "$prefix/cv-designer"
check "no data file is made without an old one" test ! -e "$prefix/CVDat.MRV"
check "no library entry nor action without a library" \
    bash -c '[ ! -e "$1/applications/cv-library.desktop" ] && ! grep -q "^Actions=" "$2"' _ \
    "$HOME/.local/share" "$entry"
check "without XDG_CONFIG_HOME the fontconfig file is under ~/.config" \
    test -s "$HOME/.config/fontconfig/conf.d/60-cv-designer.conf"
check "a path with a space passes desktop-file-validate" desktop-file-validate "$entry"
check "a path with a space is quoted in Exec" test "$(exec_of "$entry")" = "\"$prefix/cv-designer\""
check "~/.local/bin/cvtool links to the installed cvtool" \
    test "$(readlink "$HOME/.local/bin/cvtool")" = "$prefix/cvtool"
before="$(listing)"
bash "$script" "$fake" >/dev/null
check "the link and the rest stay as they are on a second install" test "$before" = "$(listing)"

check "a folder that is no build tree is refused" bash -c '! bash "$1" "$2" 2>/dev/null' _ "$script" "$work"

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "all install checks passed"
