#!/usr/bin/env bash
# The game natively on Wayland: a headless weston with its pixman renderer, started and ended
# here, and the game on Qt's wayland platform with no X server to fall back to. weston's
# screenshooter shows the frameless window covering the whole output: the compositor's own
# background colour is nowhere left. A headless compositor has no input devices, so "New Game"
# is pressed through the accessibility bus; the territory buttons then show, both to the
# accessibility tree and on the next screenshot. The client's protocol log shows the window
# naming its desktop entry as its application id.
# Usage: wayland.sh <game binary>
if [[ -z "${DRAVMOOR_SESSION_BUS:-}" ]]; then
    DRAVMOOR_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
compositor_background='#3060C0'

export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cat >"$E2E_TMP/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff${compositor_background#\#}
INI
socket=dravmoor-test-$$
# --debug lets the screenshooter client take pictures of the output.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$socket" --config="$E2E_TMP/weston.ini" --debug --log="$E2E_TMP/weston.log" \
    2>/dev/null &
E2E_PIDS+=($!)
e2e_wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket" || e2e_fail "weston did not start: $(cat "$E2E_TMP/weston.log")"

unset DISPLAY
# Points on the screenshots are given as lib.sh takes them: as on 1024 x 768 at zoom 1.
e2e_choose_zoom 1024 768
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$E2E_TMP/work" "$E2E_TMP/shots"
(cd "$E2E_TMP/work" && WAYLAND_DEBUG=client exec "$binary") >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
E2E_GAME_PID=$!
E2E_PIDS+=($E2E_GAME_PID)

# Saves the compositor's output as $ARTIFACTS/$1.png.
wayland_screenshot() {
    rm -f "$E2E_TMP"/shots/*.png
    (cd "$E2E_TMP/shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$E2E_TMP"/shots/wayland-screenshot-*.png "$ARTIFACTS/$1.png"
}
# Counts the pixels of the compositor's background left on screenshot $1.
background_left() {
    convert "$ARTIFACTS/$1.png" -fill black +opaque "$compositor_background" \
        -fill white -opaque "$compositor_background" -format '%[fx:round(mean*w*h)]' info:
}
# The title screen fills the output: no background left, black around the panels, and the
# command panel where the sizing rule and the zoom put it.
title_screen_covers_output() {
    e2e_game_running && wayland_screenshot wayland-title-screen &&
        [[ "$(background_left wayland-title-screen)" == 0 &&
            "$(e2e_pixel wayland-title-screen 20 20)" == "0,0,0" &&
            "$(e2e_pixel wayland-title-screen 140 195)" == "212,208,200" ]]
}

e2e_wait_for 30 title_screen_covers_output || {
    e2e_game_running || e2e_fail "the game did not start on Wayland: $(cat "$E2E_TMP/game.err")"
    e2e_fail "no maximised title screen: $(background_left wayland-title-screen) background" \
        "pixels left, command panel colour $(e2e_pixel wayland-title-screen 140 195)"
}
echo "screenshot: $ARTIFACTS/wayland-title-screen.png"

e2e_wait_for 20 /usr/bin/python3 "$here/press-button.py" Dravmoor showing "New Game" ||
    e2e_fail "the game is not on the accessibility bus"
/usr/bin/python3 "$here/press-button.py" Dravmoor showing "Mordi" &&
    e2e_fail "a territory button shows before New Game"
/usr/bin/python3 "$here/press-button.py" Dravmoor press "New Game" ||
    e2e_fail "could not press New Game through the accessibility bus"
e2e_await 10 "the territory buttons on the accessibility bus after New Game" \
    /usr/bin/python3 "$here/press-button.py" Dravmoor showing "Mordi"
# The Mordi button covers Mordi's flag on screen too: map panel (124, 212) plus (384, 66).
territory_buttons_on_screen() {
    wayland_screenshot wayland-territory-choice &&
        [[ "$(e2e_pixel wayland-title-screen $((124 + 384 + 40)) $((212 + 66 + 26)))" != \
            "$(e2e_pixel wayland-territory-choice $((124 + 384 + 40)) $((212 + 66 + 26)))" ]]
}
e2e_await 10 "the territory buttons on the screenshot" territory_buttons_on_screen
echo "screenshot: $ARTIFACTS/wayland-territory-choice.png"

/usr/bin/python3 "$here/press-button.py" Dravmoor press "Quit" || e2e_fail "could not press Quit"
e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
grep -qi "platform plugin" "$E2E_TMP/game.err" && e2e_fail "Qt: $(cat "$E2E_TMP/game.err")"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org\.example\.Dravmoor")' "$E2E_TMP/game.err" ||
    e2e_fail "the window does not name its desktop entry org.example.Dravmoor"
echo "on Wayland: maximised, New Game shows the territory choice, Quit ends the program"
