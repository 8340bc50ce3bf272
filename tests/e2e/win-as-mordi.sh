# Wins a game as Mordi in the real window, fast. The help page's hidden shortcut leaves every
# enemy city with a thousand inhabitants and Mordi's with three hundred thousand; Mordi then
# bombs the cities of one living enemy after the other, and takes the shortcut again whenever
# its strength gauge runs low. Positions are as on a 1024 x 768 screen at zoom 1 (map panel at
# (124, 212)), as lib.sh's clicks and pixels take them.
# Source after lib.sh, with the game's window up; e2e_win_as_mordi returns 1 when no win came
# within the rounds allowed or Mordi was wiped out. Every step is waited for before the next
# input: a click after the winning step would take the focus from the name box.
source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"

# City pictures (20 x 40) of Quae, Zaey, Xaib, Barec and Cyog, as Left Top pairs on the map.
E2E_ENEMY_CITIES=("88 48 196 27 72 146 54 117 169 85" "24 216 160 372 93 337 130 349 64 320"
    "672 283 688 243 693 334 642 329 728 240" "359 242 227 223 285 208 252 279 389 286"
    "536 220 558 288 582 206 494 295 476 242")
# Their flags, hidden once the territory is wiped out.
E2E_ENEMY_FLAGS=("216 63" "56 266" "608 368" "288 256" "576 248")

e2e_map_click() { e2e_click $((124 + $1)) $((212 + $2)); }

# The high-score panel has opened over the middle of the map.
e2e_won() {
    local x y
    read -r x y < <(e2e_point 380 252)
    import -window root "$E2E_TMP/won.png"
    [[ "$(convert "$E2E_TMP/won.png" -format "%[hex:p{$x,$y}]" info:)" == D4D0C8* ]]
}

e2e_take_shortcut() {
    e2e_click 196 142                   # Help / Tip / About...
    e2e_await 10 "the help page" layout_help_shown
    e2e_double_click $((124 + 472 + 20)) $((212 + 272 + 6))   # "Ruin (0 inhabitants)"
    e2e_click $((124 + 350 + 37)) $((212 + 5 + 12))           # Close
    e2e_await 10 "the map again after Close on the help page" e2e_not layout_help_shown
}

# Mordi's gauge (at 400, 99 on the map) is filled less than a quarter.
e2e_mordi_weak() {
    e2e_screenshot win-gauge >/dev/null
    [[ "$(e2e_pixel win-gauge $((124 + 400 + 12)) $((212 + 99 + 3)))" == \
        "$(e2e_pixel win-gauge $((124 + 400 + 47)) $((212 + 99 + 3)))" ]]
}

# Enemy t still shows its flag as at the start; its cities take clicks only while it lives.
e2e_enemy_alive() {
    local x y
    read -r x y <<<"${E2E_ENEMY_FLAGS[$1]}"
    e2e_screenshot win-flags >/dev/null
    [[ "$(e2e_pixel win-flags $((124 + x + 8)) $((212 + y + 12)))" == "${E2E_FLAGS_SHOWN[$1]}" ]]
}

# One step of Mordi's: Factory, or Launch pad, or Attack on city "X Y" of enemy t. A disabled
# button, or an enemy wiped out before the city click, runs none: returns 1. After the step,
# returns 0 when the game is won, 2 when Mordi is gone and 1 otherwise.
e2e_mordi_step() {
    case $1 in
    Bygg) layout_step Factory e2e_click 317 110 ;;
    BombRamp)
        layout_enabled BombRamp || return 1
        layout_step "Launch pad" e2e_click 317 140
        ;;
    Anfall)
        layout_enabled Anfall || return 1
        e2e_enemy_alive "$2" || return 1
        layout_choose_city e2e_click 491 140
        # The middle of the city's picture: its lower half takes the fire and the people of
        # the last step, which lie over it and take the click.
        layout_step "Attack on the city at $3 $4" e2e_map_click $(($3 + 10)) $(($4 + 20))
        ;;
    esac
    e2e_won && return 0
    layout_game_speed_shown && return 2
    return 1
}

e2e_win_as_mordi() {
    local round t c cities flag x y result step
    e2e_click 164 105                           # New Game
    e2e_map_click $((384 + 40)) $((66 + 16))    # Mordi
    layout_await_enabled Bygg
    e2e_screenshot win-flags >/dev/null
    E2E_FLAGS_SHOWN=()
    for flag in "${E2E_ENEMY_FLAGS[@]}"; do
        read -r x y <<<"$flag"
        E2E_FLAGS_SHOWN+=("$(e2e_pixel win-flags $((124 + x + 8)) $((212 + y + 12)))")
    done
    e2e_take_shortcut
    for ((round = 0; round < 12; round++)); do
        for ((t = 0; t < 5; t++)); do
            e2e_enemy_alive "$t" || continue
            cities=(${E2E_ENEMY_CITIES[t]})
            for ((c = 0; c < 10; c += 2)); do
                for step in Bygg BombRamp Anfall; do
                    result=0
                    e2e_mordi_step "$step" "$t" "${cities[c]}" "${cities[c + 1]}" || result=$?
                    ((result == 0)) && return 0
                    ((result == 2)) && return 1
                done
            done
            e2e_mordi_weak && e2e_take_shortcut
        done
    done
    return 1
}

# Wins a game as Mordi, from the title screen, within three games: Mordi can lose, and a lost
# game is played again with a new game.
e2e_win_as_mordi_within_three_games() {
    local attempt
    for attempt in 1 2 3; do
        e2e_win_as_mordi && return
        echo "game $attempt not won; playing again"
    done
    e2e_fail "no win in three games"
}
