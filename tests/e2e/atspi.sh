#!/usr/bin/env bash
# The real game in a real X server, read and played through AT-SPI as a screen reader would:
# a D-Bus session of its own with the accessibility bus, Qt's bridge switched on, and a
# Python AT-SPI client that checks the tree, plays one step through its actions, hears the
# announcements and quits.
if [[ -z "${DRAVMOOR_DBUS_SESSION:-}" ]]; then
    exec env DRAVMOOR_DBUS_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v "fd limit" >&2)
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
# The client waits for the game on the bus and for each state it acts on.
/usr/bin/python3 "$(dirname "$0")/atspi_play.py" || e2e_fail "the game as AT-SPI sees it"
e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
status=0
wait "$E2E_GAME_PID" || status=$?
((status == 0)) || e2e_fail "the program ended with status $status: $(tail -5 "$E2E_TMP/game.err")"
