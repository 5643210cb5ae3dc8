# What the project's commands share. Their own messages go to standard error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST...: installs those of the listed Debian packages that are missing.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. What the build needs is listed in: $*" >&2
        return
    fi
    for package in $(cd "$root" && sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2 </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]: leaves the programs in build/PRESET/bin.
build() (
    local preset=$1
    shift
    cd "$root"
    mkdir -p build
    exec 9>"build/$preset.lock" # several commands may ask for the same build at once
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2 </dev/null
)
