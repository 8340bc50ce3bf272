#!/usr/bin/env bash
# Plays the first steps of a game in the real window and keeps screenshots of the title
# screen, a game in progress and the help page. Positions are as at zoom 1 on a 1024 x 768
# screen (e2e_point places them on this one): the
# command panel at (124, 86), the activity panel at (267, 92), the map panel at (124, 212).
# After every click it waits for what the next step needs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1

map() { echo $((124 + $1)) $((212 + $2)); }

# The Launch pad step has run: it enables Attack with bombs in stock, or a warehouse fire has
# burnt the stocks and disabled Launch pad.
launch_pad_step_ran() {
    layout_enabled Anfall || ! layout_enabled BombRamp
}

e2e_start_x 1024x768
e2e_start_game "$binary"
e2e_wait_title_screen
e2e_screenshot title-screen

e2e_click 164 105                  # New Game
e2e_await 10 "the territory buttons after New Game" layout_territory_buttons_shown title-screen
e2e_click $(map $((384 + 40)) $((66 + 16)))   # Mordi
layout_await_enabled Bygg
# The Factory step shows nothing of its own to wait for; the Launch pad click is handled after
# it, and what both steps left is waited for below.
e2e_click 317 110                  # Factory
e2e_click 317 140                  # Launch pad
e2e_await 20 "the Launch pad step (Attack enabled, or Launch pad disabled by a fire)" \
    launch_pad_step_ran
if layout_enabled Anfall; then
    layout_choose_city e2e_click 491 140   # Attack
    layout_remember ValText
    e2e_move $(map $((558 + 10)) $((288 + 20)))   # over Cyog's city 2
    # The hover names the city in the prompt.
    e2e_await 10 "the city's name in the prompt while the pointer is over it" layout_changed ValText
    e2e_screenshot choosing-a-city
    e2e_click $(map $((558 + 10)) $((288 + 20)))  # bomb it
    e2e_await 10 "the attack's step (the prompt cleared)" layout_prompt_empty
else
    echo "a warehouse fire burnt Mordi's stocks: no attack in this game"
fi
layout_await_enabled Propaganda
layout_choose_city e2e_click 491 110   # Propaganda
e2e_click $(map $((196 + 10)) $((27 + 20)))   # at Quae's city 2
e2e_await 10 "the propaganda's step (the prompt cleared)" layout_prompt_empty
# A second of animation draws the step's lines and moves the bombs for the picture.
sleep 1
e2e_screenshot game-in-progress
e2e_game_running || e2e_fail "the game ended while playing"

e2e_click 196 142                  # Help / Tip / About...
e2e_await 10 "the help page over the map" layout_help_shown
e2e_screenshot help-page
e2e_click $((124 + 350 + 37)) $((212 + 5 + 12))   # Close
e2e_await 10 "the map again after Close on the help page" e2e_not layout_help_shown
e2e_screenshot help-closed
[[ "$(e2e_pixel help-page 400 480)" != "$(e2e_pixel help-closed 400 480)" ]] ||
    e2e_fail "the help page did not open and close"
e2e_game_running || e2e_fail "the game ended"
