# Sourced by the scripts that need Debian packages.
#
# install_packages PKG...: installs those of the packages that are not
# installed yet, with apt-get, as root or through sudo; does nothing when all
# of them are there. Where neither root nor sudo is available it stops the
# script with the apt-get line to run.
install_packages() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "error: these Debian packages are missing: ${missing[*]}" >&2
            echo "Run this command as root, or install sudo, or install them yourself:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
}
