#!/usr/bin/env bash
# The game under cage, a wlroots kiosk compositor, headless with its pixman renderer. cage
# configures the window first with an empty size, then with the output's; the title screen must
# then show the map and the command panel where the sizing rule puts them for the output's size.
# "New Game", pressed through the accessibility bus (a headless compositor has no input
# devices), shows the territory buttons on the next screenshot; "Quit" ends the game and cage.
# cage refuses to run as root: as root, the test runs itself as an ordinary user.
# Usage: cage.sh <game binary>
source "$(dirname "$0")/wlroots.sh"
wlroots_need cage grim convert dbus-run-session setpriv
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
# A window that covers the output, cage hands straight to the output, and a headless output's
# screenshots then keep the last frame cage drew itself. With the output turned half round
# (-r -r), still as large, cage draws every frame; grim turns the screenshots upright.
(cd "$E2E_TMP/work" && exec cage -r -r -- env QT_QPA_PLATFORM=wayland \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client "$binary") \
    >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
# cage ends when the game does.
E2E_GAME_PID=$!
E2E_PIDS+=($E2E_GAME_PID)
e2e_wait_for 20 wlroots_socket || e2e_fail "cage did not start: $(tail -n 5 "$E2E_TMP/game.err")"
WLROOTS_SOCKET=$(wlroots_socket)
wlroots_check_game cage
grep -q 'xdg_toplevel@[0-9]*\.configure(0, 0' "$E2E_TMP/game.err" ||
    echo "note: cage gave no empty first size this time"
