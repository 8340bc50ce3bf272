#!/usr/bin/env bash
# Plays the first steps of a game in the real window and keeps screenshots of the title
# screen, a game in progress and the help page. Positions are as at zoom 1 on a 1024 x 768
# screen (e2e_point places them on this one): the
# command panel at (124, 86), the activity panel at (267, 92), the map panel at (124, 212).
source "$(dirname "$0")/lib.sh"
binary=$1

map() { echo $((124 + $1)) $((212 + $2)); }

e2e_start_x 1024x768
e2e_start_game "$binary"
e2e_wait_maximised || e2e_fail "the window does not cover the screen"
sleep 0.5
e2e_screenshot title-screen

e2e_click 164 105                  # New Game
e2e_click $(map $((384 + 40)) $((66 + 16)))   # Mordi
e2e_click 317 110                  # Factory
e2e_click 317 140                  # Launch pad
e2e_click 491 140                  # Attack
e2e_move $(map $((558 + 10)) $((288 + 20)))   # over Cyog's city 2
e2e_screenshot choosing-a-city
e2e_click $(map $((558 + 10)) $((288 + 20)))  # bomb it
e2e_click 491 110                  # Propaganda
e2e_click $(map $((196 + 10)) $((27 + 20)))   # at Quae's city 2
sleep 1
e2e_screenshot game-in-progress
e2e_game_running || e2e_fail "the game ended while playing"

e2e_click 196 142                  # Help / Tip / About...
e2e_screenshot help-page
e2e_click $((124 + 350 + 37)) $((212 + 5 + 12))   # Close
e2e_screenshot help-closed
[[ "$(e2e_pixel help-page 400 480)" != "$(e2e_pixel help-closed 400 480)" ]] ||
    e2e_fail "the help page did not open and close"
e2e_game_running || e2e_fail "the game ended"
