#!/usr/bin/env bash
# Installs the built program for the user who runs it (no root needed):
#
# - the program folder ${XDG_DATA_HOME:-~/.local/share}/cv-designer, with the
#   executables at its top (cmake --install of the build tree). The program
#   keeps its data file CVDat.MRV and the exported pages beside its
#   executable, so they live in this folder; installing again replaces the
#   executables and nothing else.
# - the data file of the earlier layout (build/CVDat.MRV in the source tree),
#   copied into the program folder when that folder has none yet; an
#   existing data file is never replaced.
# - a menu entry, ${XDG_DATA_HOME:-~/.local/share}/applications/cv-designer.desktop,
#   and its icon in the hicolor theme; where the CV library was built, its
#   entry cv-library.desktop beside it and an action of the editor's entry
#   that starts it.
# - ~/.local/bin/cvtool, a link to the installed cvtool, when it was built.
# - a fontconfig file, ${XDG_CONFIG_HOME:-~/.config}/fontconfig/conf.d/60-cv-designer.conf,
#   that draws the fonts the pages ask for ("Traditional Arabic", "Arabic
#   Transparent", "Arial") with the free fonts that setup.sh installs: a
#   copy of resources/fontconfig/60-cv-designer.conf.
#
# Running it again changes only what is out of date.
#
# Usage: bash scripts/install-user.sh [BUILD_DIR]      (default: build/release)
#        bash scripts/install-user.sh --folder         prints the program folder
# Environment: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME name the user's
# folders (as the desktop reads them); CV_OLD_BUILD_DIR is where the earlier
# layout kept the data file (default: build/ of this source tree).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
old_build="${CV_OLD_BUILD_DIR:-$root/build}"

# The user's data and config folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME, as
# desktops name them): a variable that is unset, empty or not an absolute
# path counts as unset, and the usual folder under $HOME is used.
xdg_folder() {
    case "$1" in
        /*) printf '%s\n' "$1" ;;
        *) printf '%s\n' "$2" ;;
    esac
}
data_home="$(xdg_folder "${XDG_DATA_HOME:-}" "$HOME/.local/share")"
config_home="$(xdg_folder "${XDG_CONFIG_HOME:-}" "$HOME/.config")"
prefix="$data_home/cv-designer"
if [ "${1:-}" = "--folder" ]; then
    printf '%s\n' "$prefix"
    exit 0
fi

if [ ! -f "$build/cmake_install.cmake" ]; then
    echo "error: $build is not a configured build folder (build it first: bash scripts/run.sh)" >&2
    exit 1
fi

# Writes standard input to a file, replacing it only when the text differs,
# through a temporary file beside it and a rename (never half written).
write_if_changed() {
    local target="$1" mode="$2" staged tmp
    staged="$(mktemp)"
    cat >"$staged"
    if [ -f "$target" ] && [ ! -L "$target" ] && cmp -s "$staged" "$target"; then
        rm -f "$staged"
        return
    fi
    mkdir -p "$(dirname "$target")"
    tmp="$(mktemp "$target.XXXXXX")"
    cat "$staged" >"$tmp"
    rm -f "$staged"
    chmod "$mode" "$tmp"
    mv -f "$tmp" "$target"
    echo "Installed: $target"
}

# --- the program folder ----------------------------------------------------
mkdir -p "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "Program folder: $prefix"

if [ -f "$old_build/CVDat.MRV" ] && [ ! -e "$prefix/CVDat.MRV" ] && [ ! -L "$prefix/CVDat.MRV" ]; then
    tmp="$(mktemp "$prefix/CVDat.MRV.XXXXXX")"
    cp -p "$old_build/CVDat.MRV" "$tmp"
    # -n: a data file that appeared in the meantime stays as it is.
    mv -n "$tmp" "$prefix/CVDat.MRV"
    rm -f "$tmp"
    echo "Copied the saved CVs of $old_build/CVDat.MRV into the program folder"
fi

# --- the menu entry and its icon -------------------------------------------
# Exec holds the executable's absolute path, quoted as desktop launchers
# read an Exec line when the path holds a reserved character: inside
# double quotes a backslash goes before " ` $ and \; then, as for every
# string value, each backslash is doubled; and "%" is written "%%".
exec_value() {
    local path="$1" quoted
    if [[ "$path" == *$'\n'* ]]; then
        echo "error: the program folder's path holds a line break: $path" >&2
        exit 1
    fi
    case "$path" in
        *[[:space:]\"\'\\\>\<\~\|\&\;\$\*\?\#\(\)\`]*)
            quoted="$(printf '%s' "$path" | sed -e 's/[\\"`$]/\\&/g')"
            quoted="\"$quoted\""
            ;;
        *) quoted="$path" ;;
    esac
    quoted="${quoted//\\/\\\\}"
    printf '%s\n' "${quoted//%/%%}"
}

install_icon() {
    local target="$data_home/icons/hicolor/32x32/apps/cv-designer.png"
    mkdir -p "$(dirname "$target")"
    if ! cmp -s "$root/resources/icons/cv-designer.png" "$target"; then
        install -m 644 "$root/resources/icons/cv-designer.png" "$target"
        echo "Installed: $target"
    fi
}
install_icon

exec_line="$(exec_value "$prefix/cv-designer")"
# The CV library, where it was built: its own entry, and an action of the
# editor's entry that starts it (shown in the launcher's menu of the editor).
library_action=""
if [ -x "$prefix/cv-library" ]; then
    library_exec="$(exec_value "$prefix/cv-library")"
    library_action="Actions=library;

[Desktop Action library]
Name=CV Library
Name[ar]=مكتبة السير الذاتية
Exec=$library_exec"
    write_if_changed "$data_home/applications/cv-library.desktop" 644 <<EOF
[Desktop Entry]
Type=Application
Version=1.4
Name=CV Library
Name[ar]=مكتبة السير الذاتية
GenericName=CV library
GenericName[ar]=مكتبة السير الذاتية
Comment=See every saved CV, save it as a PDF, print it, import and export JSON Resume files
Comment[ar]=اعرض سيرك المحفوظة واحفظها بصيغة PDF واطبعها، واستورد ملفات JSON وصدّرها
Keywords=CV;resume;curriculum vitae;PDF;JSON;Arabic;
Keywords[ar]=سيرة ذاتية;سيرة;مكتبة;
Icon=cv-designer
Exec=$library_exec
Terminal=false
Categories=Office;
StartupWMClass=cv-library
EOF
fi
write_if_changed "$data_home/applications/cv-designer.desktop" 644 <<EOF
[Desktop Entry]
Type=Application
Version=1.4
Name=CV Designer
Name[ar]=تصميم السيرة الذاتية
GenericName=CV editor
GenericName[ar]=محرر السيرة الذاتية
Comment=Write a CV in Arabic and save it as a web page in one of three designs
Comment[ar]=اكتب سيرتك الذاتية واحفظها صفحة ويب بأحد ثلاثة تصاميم
Keywords=CV;resume;curriculum vitae;Arabic;
Keywords[ar]=سيرة ذاتية;سيرة;
Icon=cv-designer
Exec=$exec_line
Terminal=false
Categories=Office;
StartupWMClass=cv-designer
$library_action
EOF

# --- cvtool on the PATH ----------------------------------------------------
if [ -x "$prefix/cvtool" ]; then
    mkdir -p "$HOME/.local/bin"
    if [ "$(readlink "$HOME/.local/bin/cvtool" 2>/dev/null || true)" != "$prefix/cvtool" ]; then
        ln -sfn "$prefix/cvtool" "$HOME/.local/bin/cvtool"
        echo "Linked: $HOME/.local/bin/cvtool -> $prefix/cvtool"
    fi
fi

# --- fonts for the pages ---------------------------------------------------
# The pages name Windows fonts; the committed fontconfig file
# resources/fontconfig/60-cv-designer.conf draws each with a free font of the
# same style (the picture scripts draw the pages with the same file).
write_if_changed "$config_home/fontconfig/conf.d/60-cv-designer.conf" 644 \
    <"$root/resources/fontconfig/60-cv-designer.conf"
