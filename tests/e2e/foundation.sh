#!/usr/bin/env bash
# Starts the real game in a real X server: the window must cover the screen, "New Game"
# must be where the sizing rule puts it, and a click on it must open the territory choice.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1

e2e_start_x 1024x768
e2e_start_game "$binary"
e2e_wait_title_screen
e2e_screenshot title-screen

# At zoom 1 on 1024 x 768 the command panel stands at (124, 86); "New Game" is at (8, 7) in it.
e2e_click $((124 + 8 + 32)) $((86 + 7 + 12))
# The Mordi button then covers Mordi's flag: map panel (124, 212) plus (384, 66).
e2e_await 10 "the territory buttons after New Game (Mordi's flag still shows)" \
    layout_territory_buttons_shown title-screen
e2e_screenshot territory-choice

# Quit ends the program at once.
e2e_click $((124 + 79 + 29)) $((86 + 79 + 12))
e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
