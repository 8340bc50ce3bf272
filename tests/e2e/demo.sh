#!/usr/bin/env bash
# Runs a demo at the fastest speed in a real X server until the game is over and keeps a
# screenshot of the finished game.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1

# Where the controls stand at zoom 1 on a 1024 x 768 screen (e2e_point places them on this
# screen): the command panel at (124, 86), the
# activity panel at (143, 6) in it, the map panel at (124, 212).
demo_button=(160 177)                       # "Demo", (7, 79) in the command panel
speed_button=$((267 + 5 + 179 + 40))        # "Game Speed", (179, 4) in the name strip
speed_row=$((92 + 67 + 4 + 9))              # the name strip at (5, 67) in the activity panel
fastest=(309 122)                           # "0.01 sec", first item of the speed choice
half_second=(309 141)                       # "0.5 sec", below it
prompt_corner=($((124 + 209 + 5)) $((212 + 354 + 3))) # the prompt in the city panel

# The brightest grey level (0..1) of the prompt: it stays empty, black, while a demo runs.
prompt_brightness() {
    local x y
    read -r x y < <(e2e_point "${prompt_corner[@]}")
    import -window root -crop "$(awk -v z="$E2E_ZOOM" 'BEGIN { printf "%dx%d", 157 * z, 24 * z }')+$x+$y" "$E2E_TMP/prompt.png"
    convert "$E2E_TMP/prompt.png" -colorspace Gray -format "%[fx:maxima]" info:
}
prompt_shows_text() {
    awk -v level="$(prompt_brightness)" 'BEGIN { exit !(level > 0.5) }'
}

e2e_start_x 1024x768
e2e_start_game "$binary"
e2e_wait_title_screen

e2e_click "${demo_button[@]}"
# A demo has no player territory, so "Game Speed" shows in the name strip.
e2e_await 10 "\"Game Speed\" after Demo" layout_game_speed_shown
prompt_shows_text && e2e_fail "the prompt is not empty in a demo"
# The speed choice, when it shows, covers the four activity buttons.
layout_remember RGroupDemo
e2e_click "$speed_button" "$speed_row"
e2e_await 10 "the speed choice after \"Game Speed\"" layout_changed RGroupDemo
e2e_screenshot demo-speed-choice
# A few steps at "0.5 sec" show the map at work: bombs in flight, lines to their targets.
layout_remember RGroupDemo
e2e_click "${half_second[@]}"
e2e_await 10 "\"0.5 sec\" chosen in the speed choice" layout_changed RGroupDemo
# The demo plays on at that speed for a little over two seconds: a handful of steps.
sleep 2.2
e2e_screenshot demo-running
prompt_shows_text && e2e_fail "the demo ended at \"0.5 sec\" within two seconds"
started=$SECONDS
e2e_click "${fastest[@]}"

e2e_await 120 "the end of the demo (the winner in the prompt) within two minutes" prompt_shows_text
echo "the demo ended after about $((SECONDS - started)) s"
e2e_screenshot demo-finished
e2e_game_running || e2e_fail "the game is no longer running"
