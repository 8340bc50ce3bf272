# Shared by play.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*"; }

# Installs the Debian packages of the given lists that are not installed yet.
install_packages() {
    local wanted=() missing=() pkg
    for list in "$@"; do
        while read -r pkg; do
            [[ -z "$pkg" || "$pkg" == \#* ]] && continue
            wanted+=("$pkg")
        done <"$ROOT/scripts/$list"
    done
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if ((${#missing[@]} == 0)); then
        say "All ${#wanted[@]} Debian packages are installed"
        return
    fi
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    say "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds into $1: the CMake settings that follow, then, after --target,
# what to build (everything when nothing is named).
build() {
    local dir=$1 settings=() targets=()
    shift
    while (($#)); do
        if [[ $1 == --target ]]; then
            targets=(--target "$2")
            shift 2
        else
            settings+=("$1")
            shift
        fi
    done
    say "Configuring $dir"
    cmake -S "$ROOT" -B "$dir" "${settings[@]}" >/dev/null
    say "Building $dir"
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}
