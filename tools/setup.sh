# What ./play and ./check both begin with. It is sourced, with $root set to the project's folder.

step() {
    printf '\n== %s\n' "$*" >&2
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# listed_packages PURPOSE: the packages that everyone needs, and those marked with PURPOSE.
listed_packages() {
    awk -v purpose="$1" '!/^#/ && NF && (NF == 1 || $2 == purpose) { print $1 }' "$root/packages.txt"
}

# install_packages PURPOSE
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(listed_packages "$1")
    if ! command -v apt-get >/dev/null; then
        if [[ ! -e $root/build/release/build.ninja ]]; then
            step "This is not Debian. Please install what your system has for these packages: ${wanted[*]}"
        fi
        return
    fi

    mapfile -t missing < <(
        dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            sed -n 's/^installed //p' | grep -vxFf - <(listed_packages "$1"))
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install --yes --no-install-recommends "${missing[@]}" ||
        fail "Could not install these packages; please ask an administrator to: ${missing[*]}"
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    [[ -e build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" -- "${@:2}"
)
