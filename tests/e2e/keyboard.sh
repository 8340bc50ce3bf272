#!/usr/bin/env bash
# Plays a whole game in a real X server with the keyboard alone, from the first key press to
# the saved high score: New Game, a territory, then rounds of Propaganda on a city chosen with
# Tab and Factory, with the help page's ruin line now and then, until the name entry opens;
# the name is typed and saved with Enter.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1

# Keys reach the game in the order sent; what reads the screen afterwards waits for them.
key() {
    xdotool key --clearmodifiers --delay 40 "$@"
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
    e2e_await 10 "the help page" layout_help_shown
    key shift+Tab
    ((rounds == 0)) && e2e_screenshot keyboard-help-page
    xdotool key --delay 60 Return Return
    key Tab Return
    e2e_await 10 "the map again after Close on the help page" e2e_not layout_help_shown
    key Tab Tab Tab Tab
}

# The step of the player's last key has run: its messages are in the status panel.
step_ran() {
    layout_changed Panel3
}

# Sends the keys that follow, which run one engine step, and waits for the step.
step_keys() {
    layout_remember Panel3
    key "$@"
    e2e_await 20 "the step after the keys $*" step_ran
}

# One game from the first key press until the name entry opens. Each round: Propaganda on one
# of the first five cities that can be chosen (the first living enemy's: Tab goes in territory
# and city order, and a living territory keeps all five choosable), then Factory, so that no
# action is repeated and draws the others' fire. Fails when the player is wiped out or the
# game drags on.
play_to_name_entry() {
    e2e_start_game "$binary"
    e2e_wait_title_screen
    xdotool windowactivate --sync "$E2E_WINDOW"
    # The focus starts on "New Game"; before it in the keyboard order lies the last territory
    # button, Cyog's.
    key Return
    key shift+Tab Return
    layout_await_enabled Propaganda
    e2e_screenshot keyboard-territory-chosen
    key Tab
    rounds=0
    until list_shown; do
        ((rounds < 120)) || return 1
        e2e_game_running || e2e_fail "the game ended: $(tail -5 "$E2E_TMP/game.err")"
        # The player's territory is gone and the computer plays on: this game is lost.
        layout_game_speed_shown && return 1
        ((rounds % 10 == 0)) && ruin_line
        layout_choose_city key Return
        tabs=()
        for ((i = 0; i <= rounds % 5; i++)); do tabs+=(Tab); done
        layout_remember ValText
        key "${tabs[@]}"
        # The selected city is named in the prompt.
        e2e_await 10 "a city selected with Tab" layout_changed ValText
        ((rounds == 0)) && e2e_screenshot keyboard-city-selected
        step_keys Return
        list_shown && break
        layout_game_speed_shown && return 1
        # The focus is back on Propaganda; Factory is the control before it. Its step can win
        # the game too, and a Tab then would take the focus from the name box.
        step_keys shift+Tab Return
        list_shown && break
        key Tab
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
layout_remember HighText
xdotool type --delay 60 "Kim"
e2e_await 10 "the typed name in the name box" layout_changed HighText
key Return
e2e_wait_for 10 grep -q "Kim" "$E2E_GAME_DIR/highscr.qwe" ||
    e2e_fail "the high score was not saved: $(cat "$E2E_GAME_DIR/highscr.qwe" 2>/dev/null)"
grep "Kim" "$E2E_GAME_DIR/highscr.qwe"
e2e_screenshot keyboard-high-score-saved
# The focus is on "Close".
key Return
e2e_await 10 "the high-score panel closed by Close" e2e_not list_shown
e2e_game_running || e2e_fail "the game is no longer running"
