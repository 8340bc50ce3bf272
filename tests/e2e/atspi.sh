#!/usr/bin/env bash
# The real game in a real X server, read and played through AT-SPI as a screen reader would:
# a D-Bus session of its own with the accessibility bus, Qt's bridge switched on, and a
# Python AT-SPI client that checks the tree and plays one step through its actions.
if [[ -z "${DRAVMOOR_DBUS_SESSION:-}" ]]; then
    exec env DRAVMOOR_DBUS_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
binary=$1

e2e_start_x 1024x768
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 20 busctl --user status org.a11y.Bus >/dev/null 2>&1 ||
    e2e_wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || e2e_fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_game "$binary"
e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
sleep 1
/usr/bin/python3 "$(dirname "$0")/atspi_play.py" || e2e_fail "the game as AT-SPI sees it"
e2e_screenshot atspi-step-played
e2e_game_running || e2e_fail "the game is no longer running"
