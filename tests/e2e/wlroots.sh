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

# Saves the output of the compositor at the Wayland socket $WLROOTS_SOCKET as $ARTIFACTS/$1.png.
wlroots_screenshot() {
    WAYLAND_DISPLAY=$WLROOTS_SOCKET grim "$ARTIFACTS/$1.png"
}

# Checks the game that runs under the compositor $1 (its pid in E2E_GAME_PID, its socket in
# WLROOTS_SOCKET): the title screen laid out for the output's size, "New Game" showing the
# territory buttons, and "Quit" ending the program. The screenshots are named after $1.
wlroots_check_game() {
    local name=$1 output_w output_h before
    e2e_wait_for 20 wlroots_screenshot $name-output || e2e_fail "no screenshot of $name's output"
    read -r output_w output_h < <(identify -format '%w %h\n' "$ARTIFACTS/$name-output.png")
    e2e_choose_zoom "$output_w" "$output_h"

    # The title screen laid out for the output: the map where the sizing rule puts it, black
    # around the panels, and the command panel's colour where the rule and the zoom put it.
    title_screen_laid_out() {
        e2e_game_running && wlroots_screenshot $name-title-screen &&
            e2e_map_in_place $name-title-screen &&
            [[ "$(e2e_pixel $name-title-screen 20 20)" == "0,0,0" &&
                "$(e2e_pixel $name-title-screen 140 195)" == "212,208,200" ]]
    }
    e2e_wait_for 30 title_screen_laid_out || {
        e2e_game_running ||
            e2e_fail "the game did not start under $name: $(tail -n 5 "$E2E_TMP/game.err")"
        e2e_map_in_place $name-title-screen || true
        e2e_fail "the title screen is not laid out for ${output_w} x ${output_h}: command panel colour" \
            "$(e2e_pixel $name-title-screen 140 195)"
    }
    e2e_map_in_place $name-title-screen
    echo "screenshot: $ARTIFACTS/$name-title-screen.png"

    e2e_wait_for 20 /usr/bin/python3 "$here/press-button.py" Dravmoor showing "New Game" ||
        e2e_fail "the game is not on the accessibility bus"
    /usr/bin/python3 "$here/press-button.py" Dravmoor press "New Game" ||
        e2e_fail "could not press New Game through the accessibility bus"
    e2e_wait_for 10 /usr/bin/python3 "$here/press-button.py" Dravmoor showing "Mordi" ||
        e2e_fail "New Game showed no territory buttons"
    # The Mordi button covers Mordi's flag: map panel (124, 212) plus (384, 66) on 1024 x 768.
    before=$(e2e_pixel $name-title-screen $((124 + 384 + 40)) $((212 + 66 + 26)))
    territory_buttons_shown() {
        wlroots_screenshot $name-territory-choice || return 1
        [[ "$(e2e_pixel $name-territory-choice $((124 + 384 + 40)) $((212 + 66 + 26)))" != "$before" ]]
    }
    e2e_wait_for 10 territory_buttons_shown || e2e_fail "the territory buttons are not on screen"
    echo "screenshot: $ARTIFACTS/$name-territory-choice.png"

    /usr/bin/python3 "$here/press-button.py" Dravmoor press "Quit" || e2e_fail "could not press Quit"
    e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the game and $name"
    echo "under $name: laid out for ${output_w} x ${output_h}, New Game shows the territory choice," \
        "Quit ends the program"
}
