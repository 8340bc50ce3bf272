#!/usr/bin/env bash
# Plays a whole game in a real X server with the keyboard alone, from the first key press to
# the saved high score: New Game, a territory, then rounds of Propaganda on a city chosen with
# Tab and Factory, with the help page's ruin line now and then, until the name entry opens;
# the name is typed and saved with Enter.
source "$(dirname "$0")/lib.sh"
binary=$1

key() {
    xdotool key --clearmodifiers --delay 40 "$@"
    sleep 0.15
}

# The high-score list at the middle of the window shows: the panel is centred in the window,
# and the middle of the panel is the middle of its white list.
list_shown() {
    local w h
    read -r _ _ w h < <(e2e_window_geometry)
    import -window root -crop "80x40+$((w / 2 - 40))+$((h / 2 - 20))" "$E2E_TMP/middle.png"
    awk -v level="$(convert "$E2E_TMP/middle.png" -colorspace Gray -format "%[fx:mean]" info:)" \
        'BEGIN { exit !(level > 0.8) }'
}

e2e_start_x 1024x768

# The ruin line of the help page leaves every city one thousand inhabitants, wiped-out ones
# too, and the player's cities three hundred thousand each; used every ten rounds it keeps the
# game short and the player strong. From Propaganda, four back is the help button; on the
# page, one back from "Close" is the ruin line, whose double click is two quick presses.
# Closing the page gives the focus back to the help button, four before Propaganda.
ruin_line() {
    key shift+Tab shift+Tab shift+Tab shift+Tab Return
    key shift+Tab
    ((rounds == 0)) && e2e_screenshot keyboard-help-page
    xdotool key --delay 60 Return Return
    sleep 0.2
    key Tab Return
    key Tab Tab Tab Tab
}

# One game from the first key press until the name entry opens. Each round: Propaganda on one
# of the first five cities that can be chosen (the first living enemy's: Tab goes in territory
# and city order, and a living territory keeps all five choosable), then Factory, so that no
# action is repeated and draws the others' fire. Fails when the player is wiped out or the
# game drags on.
play_to_name_entry() {
    e2e_start_game "$binary"
    e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
    sleep 0.5
    xdotool windowactivate --sync "$E2E_WINDOW"
    sleep 0.3
    # The focus starts on "New Game"; before it in the keyboard order lies the last territory
    # button, Cyog's.
    key Return
    key shift+Tab Return
    e2e_screenshot keyboard-territory-chosen
    key Tab
    rounds=0
    until list_shown; do
        ((rounds < 120)) || return 1
        e2e_game_running || e2e_fail "the game ended: $(tail -5 "$E2E_TMP/game.err")"
        ((rounds % 10 == 0)) && ruin_line
        key Return
        tabs=()
        for ((i = 0; i <= rounds % 5; i++)); do tabs+=(Tab); done
        key "${tabs[@]}"
        ((rounds == 0)) && e2e_screenshot keyboard-city-selected
        key Return
        list_shown && break
        # The focus is back on Propaganda; Factory is the control before it.
        key shift+Tab Return Tab
        rounds=$((rounds + 1))
    done
}

# The game is random and the player can lose; a lost game is played again from a new start.
for attempt in 1 2 3; do
    play_to_name_entry && break
    echo "game $attempt not won after $rounds rounds; playing again"
    e2e_screenshot "keyboard-game-$attempt-not-won"
    kill "$E2E_GAME_PID"
    wait "$E2E_GAME_PID" 2>/dev/null || true
    ((attempt < 3)) || e2e_fail "no name entry in three games"
done
echo "the name entry opened after $rounds rounds"
e2e_screenshot keyboard-name-entry

# The name box has the focus with "Name?" selected: typing replaces it.
xdotool type --delay 60 "Kim"
key Return
e2e_wait_for 10 grep -q "Kim" "$E2E_GAME_DIR/highscr.qwe" ||
    e2e_fail "the high score was not saved: $(cat "$E2E_GAME_DIR/highscr.qwe" 2>/dev/null)"
grep "Kim" "$E2E_GAME_DIR/highscr.qwe"
e2e_screenshot keyboard-high-score-saved
# The focus is on "Close".
key Return
list_shown && e2e_fail "Close did not close the high-score panel"
e2e_game_running || e2e_fail "the game is no longer running"
