# Sourced by the picture scripts (make-readme-pictures.sh, make-thumbnails.sh,
# make-one-column-pictures.sh, make-library-picture.sh): one build, one
# install and one way of running Chromium for all of them, so that every
# picture is drawn by the same program with the same fonts. A window is drawn
# under a virtual X server by lib/shoot-window.sh.
#
# pictures_prepare PKG...: installs what building needs (setup.sh) and the
# given Debian packages; builds the program and the sample-page tool into
# build/pictures (optimised, no tests; CMAKE_BUILD_PARALLEL_LEVEL sets the
# number of jobs); makes a temporary folder $work, removed at exit unless
# PICTURES_KEEP=1; installs the program with scripts/install-user.sh into
# the temporary home $work/home, which then is $HOME, so that the pages are
# drawn with the fontconfig file the install gives a user
# (resources/fontconfig/60-cv-designer.conf) and nothing is installed into
# your own home folder; and writes the sample pages into $work/pages.
# Sets: $build, $work, $program_folder.
#
# chromium_run LOG ARGUMENTS...: headless Chromium, offline, with a fresh
# profile; its messages go to LOG.

pictures_prepare() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    bash "$root/scripts/setup.sh"
    # shellcheck source=packages.sh
    source "$root/scripts/lib/packages.sh"
    install_packages "$@"

    build="$root/build/pictures"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCV_BUILD_TESTS=OFF \
        -DCV_BUILD_BENCH=OFF -DCV_BUILD_TOOLS=ON >/dev/null
    cmake --build "$build"

    work="$(mktemp -d "${TMPDIR:-/tmp}/cv-pictures.XXXXXX")"
    if [ "${PICTURES_KEEP:-0}" = 1 ]; then
        echo "Temporary files kept in $work"
    else
        # shellcheck disable=SC2064 # $work is fixed from here on
        trap "rm -rf '$work'" EXIT
    fi
    export HOME="$work/home"
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    export CV_OLD_BUILD_DIR="$work/no-earlier-build"
    export LANG=C.UTF-8
    mkdir -p "$HOME" "$work/pages" "$work/shots"
    bash "$root/scripts/install-user.sh" "$build" >/dev/null
    program_folder="$(bash "$root/scripts/install-user.sh" --folder)"
    "$build/tools/export_sample_pages" "$work/pages" >/dev/null
}

chromium_run() {
    local log="$1"
    shift
    local sandbox=() profile status=0
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    profile="$(mktemp -d "$work/profile.XXXXXX")"
    timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" "${sandbox[@]}" --force-device-scale-factor=1 \
        --hide-scrollbars "$@" 2>"$log" || status=$?
    rm -rf "$profile"
    return $status
}
