#!/usr/bin/env bash
# The game under sway, a tiling wlroots compositor, headless with its pixman renderer, which
# tiles the window over the whole output. The title screen must show the map and the command
# panel where the sizing rule puts them for the output's size. "New Game", pressed through the
# accessibility bus (a headless compositor has no input devices), shows the territory buttons
# on the next screenshot; "Quit" ends the game. As root, the test runs itself as an ordinary
# user, as the cage test does.
# Usage: sway.sh <game binary>
source "$(dirname "$0")/wlroots.sh"
wlroots_need sway grim convert dbus-run-session setpriv
wlroots_run_as_ordinary_user "$0" "$@"
if [[ -z "${DRAVMOOR_SESSION_BUS:-}" ]]; then
    DRAVMOOR_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/map-place.sh"
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$E2E_TMP/work"
unset DISPLAY WAYLAND_DISPLAY
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
cat >"$E2E_TMP/sway.config" <<CONFIG
default_border none
xwayland disable
CONFIG
sway --config "$E2E_TMP/sway.config" >"$E2E_TMP/sway.out" 2>"$E2E_TMP/sway.err" &
E2E_PIDS+=($!)
e2e_wait_for 20 wlroots_socket || e2e_fail "sway did not start: $(tail -n 5 "$E2E_TMP/sway.err")"
WLROOTS_SOCKET=$(wlroots_socket)
(cd "$E2E_TMP/work" && WAYLAND_DISPLAY=$WLROOTS_SOCKET QT_QPA_PLATFORM=wayland \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$binary") \
    >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
E2E_GAME_PID=$!
E2E_PIDS+=($E2E_GAME_PID)

wlroots_check_game sway
