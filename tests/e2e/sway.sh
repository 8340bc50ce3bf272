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
socket=$(wlroots_socket)
(cd "$E2E_TMP/work" && WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$binary") \
    >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
E2E_GAME_PID=$!
E2E_PIDS+=($E2E_GAME_PID)

# Saves the output as $ARTIFACTS/$1.png.
sway_screenshot() {
    WAYLAND_DISPLAY=$socket grim "$ARTIFACTS/$1.png"
}
e2e_wait_for 20 sway_screenshot sway-output || e2e_fail "no screenshot of sway's output"
read -r output_w output_h < <(identify -format '%w %h\n' "$ARTIFACTS/sway-output.png")
e2e_choose_zoom "$output_w" "$output_h"

# The title screen laid out for the output: the map where the sizing rule puts it, black around
# the panels, and the command panel's colour where the rule and the zoom put that panel.
title_screen_laid_out() {
    e2e_game_running && sway_screenshot sway-title-screen &&
        e2e_map_in_place sway-title-screen &&
        [[ "$(e2e_pixel sway-title-screen 20 20)" == "0,0,0" &&
            "$(e2e_pixel sway-title-screen 140 195)" == "212,208,200" ]]
}
e2e_wait_for 30 title_screen_laid_out || {
    e2e_game_running || e2e_fail "the game did not start under sway: $(tail -n 5 "$E2E_TMP/game.err")"
    e2e_map_in_place sway-title-screen || true
    e2e_fail "the title screen is not laid out for ${output_w} x ${output_h}: command panel colour" \
        "$(e2e_pixel sway-title-screen 140 195)"
}
e2e_map_in_place sway-title-screen
echo "screenshot: $ARTIFACTS/sway-title-screen.png"

e2e_wait_for 20 /usr/bin/python3 "$here/press-button.py" Dravmoor showing "New Game" ||
    e2e_fail "the game is not on the accessibility bus"
/usr/bin/python3 "$here/press-button.py" Dravmoor press "New Game" ||
    e2e_fail "could not press New Game through the accessibility bus"
e2e_wait_for 10 /usr/bin/python3 "$here/press-button.py" Dravmoor showing "Mordi" ||
    e2e_fail "New Game showed no territory buttons"
# The Mordi button covers Mordi's flag: map panel (124, 212) plus (384, 66) on 1024 x 768.
before=$(e2e_pixel sway-title-screen $((124 + 384 + 40)) $((212 + 66 + 26)))
territory_buttons_shown() {
    sway_screenshot sway-territory-choice &&
        [[ "$(e2e_pixel sway-territory-choice $((124 + 384 + 40)) $((212 + 66 + 26)))" != "$before" ]]
}
e2e_wait_for 10 territory_buttons_shown || e2e_fail "the territory buttons are not on screen"
echo "screenshot: $ARTIFACTS/sway-territory-choice.png"

/usr/bin/python3 "$here/press-button.py" Dravmoor press "Quit" || e2e_fail "could not press Quit"
e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
echo "under sway: laid out for ${output_w} x ${output_h}, New Game shows the territory choice," \
    "Quit ends the program"
