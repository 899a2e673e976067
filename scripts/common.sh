# What the scripts share. Source it; it does not change the current folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

player_packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-qpa-plugins libgl-dev
    libxcb1-dev libmpg123-dev libcubeb-dev fonts-liberation2)
# A private desktop with a sound server, and music to play on it.
desktop_packages=(python3 xvfb openbox xdotool wmctrl x11-utils pulseaudio pulseaudio-utils lame)
test_packages=("${player_packages[@]}" "${desktop_packages[@]}" libgtest-dev libgmock-dev)

# Installs those of the given Debian packages that are missing.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; going on as if these were installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || true # one dead source need not stop the install
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    if [[ ! -f $root/$1/build.ninja || $# -gt 2 ]]; then
        configure "$1" "${@:3}"
    fi
    cmake --build "$root/$1" --target "$2"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --output-on-failure --no-tests=error --parallel 4 "${@:2}"
}
