#!/usr/bin/env bash
# Proves the README's Install section on a fresh Debian 12: makes a minimal bookworm chroot
# from this machine's own apt sources, puts a clean export of the committed tree in it, runs
# there, as root, exactly the commands of the README's Install section, and checks that the
# installed package brought every library the game needs. Takes a quarter of an hour or
# more, so it is run by hand rather than by the test command.
# Usage: scripts/chroot-check.sh [work folder]   (default: build/chroot-check)
# Set DRAVMOOR_BUILD_JOBS to build on another number of cores than 6.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-$ROOT/build/chroot-check}
jobs=${DRAVMOOR_BUILD_JOBS:-6}

fail() {
    echo "chroot-check: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || fail "needs root, to make the chroot and to install packages in it"
command -v mmdebstrap >/dev/null || fail "mmdebstrap not found: install mmdebstrap"
git -C "$ROOT" rev-parse --verify -q HEAD >/dev/null || fail "$ROOT is not a git clone"

# The apt sources of this machine, as one-line entries: the mirror is read here, never
# written into the repository.
sources=()
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    mapfile -t sources < <(awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/)
                for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                    print "deb " uri[u] " " suite[s] " " components
            types = ""; nu = 0; ns = 0; components = "main"
        }
        BEGIN { components = "main" }
        /^[[:space:]]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
        /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); nu = split($0, uri, /[[:space:]]+/) }
        /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); ns = split($0, suite, /[[:space:]]+/) }
        /^Components:/ { sub(/^Components:[[:space:]]*/, ""); components = $0 }
        END { flush() }' /etc/apt/sources.list.d/debian.sources)
fi
if ((${#sources[@]} == 0)) && [[ -f /etc/apt/sources.list ]]; then
    mapfile -t sources < <(sed -n 's/^[[:space:]]*\(deb[[:space:]].*\)/\1/p' /etc/apt/sources.list)
fi
((${#sources[@]})) || fail "no apt sources in /etc/apt/sources.list.d/debian.sources or /etc/apt/sources.list"

# The Install section's first block of shell commands, as the README has them.
commands=$(awk '/^## /{section = $0} section == "## Install" && /^```sh$/ {inside = 1; next}
    inside && /^```$/ {exit} inside {print}' "$ROOT/README.md")
[[ -n $commands ]] || fail "no commands in the README's Install section"

rm -rf "$work"
mkdir -p "$work"
git -C "$ROOT" archive --format=tar --prefix=dravmoor/ HEAD >"$work/source.tar"
{
    echo 'set -eu'
    echo 'cd /root/dravmoor'
    echo 'export DEBIAN_FRONTEND=noninteractive'
    echo "export DEB_BUILD_OPTIONS=parallel=$jobs"
    echo 'step() { echo "chroot-check: $(date +%s) $*"; }'
    echo 'step "the README Install commands"'
    echo 'set -x'
    printf '%s\n' "$commands"
    echo 'set +x'
    echo 'step "the installed package"'
    cat <<'EOF'
dpkg-query -W -f='${Package} ${Version} ${Status}\n' dravmoor
dpkg-query -W -f='${Depends}\n' dravmoor
for needed in libopenal1 libqt6core6 libqt6gui6 libqt6widgets6 qt6-wayland fonts-liberation; do
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' "$needed" | grep 'install ok installed' ||
        { echo "chroot-check: $needed is not installed with the game" >&2; exit 1; }
done
ldd /usr/games/dravmoor | tee /root/ldd.txt
if grep -q 'not found' /root/ldd.txt; then echo "chroot-check: a library is missing" >&2; exit 1; fi
for library in libopenal.so.1 libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    grep -q "$library => /" /root/ldd.txt ||
        { echo "chroot-check: the game does not load $library" >&2; exit 1; }
done
step "done"
EOF
} >"$work/inside.sh"

started=$SECONDS
echo "chroot-check: making the chroot in $work/root from: ${sources[*]}"
mmdebstrap --variant=apt --mode=root --include=debian-archive-keyring \
    --customize-hook='mkdir -p "$1/root" && tar -xf '"$work/source.tar"' -C "$1/root"' \
    --customize-hook='cp '"$work/inside.sh"' "$1/root/inside.sh"' \
    --customize-hook='chroot "$1" sh /root/inside.sh' \
    bookworm "$work/root" "${sources[@]}" 2>&1 | tee "$work/check.log" ||
    fail "the check failed after $((SECONDS - started)) s; the log is $work/check.log"
echo "chroot-check: the README's Install commands built and installed the game in a clean" \
    "bookworm chroot in $((SECONDS - started)) s"
