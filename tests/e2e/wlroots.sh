# Helpers for the tests under wlroots compositors (cage, sway), which refuse to run as root.
# Source this file first, before lib.sh: as root it runs the calling script again as an
# ordinary user and hands back its screenshots and its exit status.
set -euo pipefail

WLROOTS_USER=dravmoor-e2e

# Skips the test (exit status 77, which CTest reports as skipped) unless every named command
# is installed.
wlroots_need() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null 2>&1 || {
            echo "SKIP: $command is not installed (Debian package: see scripts/packages-test.txt)"
            exit 77
        }
    done
}

# Run as root, runs script $1 again, with the arguments that follow, as the ordinary user
# $WLROOTS_USER (made when missing), copies its screenshots into the artifacts folder and
# exits with its status. Run as any other user, it returns at once.
wlroots_run_as_ordinary_user() {
    local script=$1
    shift
    ((EUID == 0)) || return 0
    wlroots_need setpriv
    if ! id -u "$WLROOTS_USER" >/dev/null 2>&1; then
        useradd --system --create-home --shell /usr/sbin/nologin "$WLROOTS_USER" ||
            { echo "FAIL: could not create the user $WLROOTS_USER" >&2; exit 1; }
    fi
    local home scratch artifacts status=0
    home=$(getent passwd "$WLROOTS_USER" | cut -d: -f6)
    scratch=$(mktemp -d)
    chown "$WLROOTS_USER:" "$scratch"
    artifacts=${DRAVMOOR_ARTIFACTS:-$PWD/artifacts}
    mkdir -p "$artifacts"
    local as_user=(setpriv --reuid="$WLROOTS_USER" --regid="$WLROOTS_USER" --init-groups
        env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u DISPLAY
        HOME="$home" TMPDIR="$scratch" DRAVMOOR_ARTIFACTS="$scratch/artifacts")
    local file
    for file in "$script" "$@"; do
        [[ ! -e "$file" ]] || "${as_user[@]}" test -r "$file" || {
            rm -rf "$scratch"
            echo "FAIL: $WLROOTS_USER cannot read $file; the test needs a build it can reach" >&2
            exit 1
        }
    done
    "${as_user[@]}" "$script" "$@" || status=$?
    cp "$scratch"/artifacts/*.png "$artifacts"/ 2>/dev/null || true
    rm -rf "$scratch"
    exit "$status"
}

# The Wayland socket a compositor opened in $XDG_RUNTIME_DIR, once there is one.
wlroots_socket() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
        [[ -S "$socket" ]] && { basename "$socket"; return 0; }
    done
    return 1
}
