#!/usr/bin/env bash
# A whole game won through the real window, to a saved high score. The robot only clicks and
# types at the positions the sizing rule gives: New Game, Mordi, the help page's hidden
# shortcut (taken again every few rounds), then Propaganda, Launch pad, Attack and Factory
# aimed at the enemy cities in turn until the game is won (a lost game is played again). It types a name with a Windows-1252
# letter and Enter, checks the high-score file byte for byte, quits, starts the game again
# in the same folder and checks that "High-Score" shows the new row.
# Its screenshots go to a folder of their own among the other tests' screenshots.
DRAVMOOR_ARTIFACTS=${DRAVMOOR_ARTIFACTS:-$PWD/artifacts}/won-game
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1
name="Björn"        # ö is byte 0xF6 in the file
max_games=10        # the computer wins now and then
max_actions=400     # per game; a game takes a few dozen

e2e_start_x 1024x768
# A keyboard layout with ö on a key of its own: otherwise xdotool maps a spare key for the
# moment it types the letter, and the game may read the key before the new mapping.
setxkbmap se || e2e_fail "no Swedish keyboard layout"
e2e_start_game "$binary"
e2e_wait_title_screen
e2e_screenshot title-screen

click() { e2e_click $(layout_control "$1"); }

# The pointer to the screen's corner, off every control, before a screenshot is compared.
pointer_away() {
    xdotool mousemove --sync 1 1
}

# Crops box $2 of screenshot $1 into $3.png.
crop() {
    local x y w h
    read -r x y w h < <(layout_box "$2")
    read -r x y < <(e2e_point "$x" "$y")
    read -r w h < <(awk -v w="$w" -v h="$h" -v z="$E2E_ZOOM" 'BEGIN { printf "%d %d\n", w * z, h * z }')
    convert "$ARTIFACTS/$1.png" -crop "${w}x${h}+${x}+${y}" +repage "$ARTIFACTS/$3.png"
}

same_picture() {
    [[ "$(compare -metric AE "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>&1)" == 0 ]]
}

# Prints the colours of the points "X Y" that follow screenshot $1, one a line.
pixels() {
    local shot=$1 format="" x y
    shift
    while (($#)); do
        read -r x y < <(e2e_point "$1" "$2")
        format+="%[pixel:p{$x,$y}]\n"
        shift 2
    done
    convert "$ARTIFACTS/$shot.png" -format "$format" info:
}

# The high-score list as a fresh start shows it, and the colour of the panel's face.
click Button1
pointer_away
e2e_await 10 "the high-score panel after \"High-Score\"" layout_high_scores_shown
e2e_screenshot default-high-scores
crop default-high-scores HighList default-list
read -r face_x face_y < <(layout_at high 12 120)
read -r face_x2 face_y2 < <(layout_at high 268 120)
face=$(pixels default-high-scores "$face_x" "$face_y")
click OK2
e2e_await 10 "the map again after Close on the high-score panel" e2e_not layout_high_scores_shown

# The high-score panel covers the map: the game is won.
won() {
    [[ "$(pixels state "$face_x" "$face_y" "$face_x2" "$face_y2" | sort -u)" == "$face" ]]
}

# "Game Speed" appears in the name strip when no player territory is left: the game is lost.
lost() {
    crop state SpelHastighet game-speed
    (($(convert "$ARTIFACTS/game-speed.png" -colorspace Gray -format '%[fx:int(255*minima)]' info:) < 80))
}

# The enemies in the order they are fought; each is fought until its flag disappears.
enemies=(Is No Fi De Ty)
flag_points=()
for enemy in "${enemies[@]}"; do flag_points+=($(layout_flag "$enemy")); done
mapfile -t flags_alive < <(pixels title-screen "${flag_points[@]}")

# Prints the next city to aim at: the cities of the first enemy whose flag still shows, in
# turn. $1 counts the aims so far.
next_target() {
    local shown i
    mapfile -t shown < <(pixels state "${flag_points[@]}")
    for i in "${!enemies[@]}"; do
        if [[ "${shown[i]}" == "${flags_alive[i]}" ]]; then
            echo "${enemies[i]}$(($1 % 5 + 1))"
            return
        fi
    done
    echo "${enemies[0]}1"
}

# The help page's hidden shortcut: every city of the enemies down to one thousand, the
# player's up to three hundred thousand. It runs no step; the clicks that follow it are
# handled after it.
shortcut() {
    click Hjalp
    e2e_await 10 "the help page" layout_help_shown
    e2e_screenshot "$1"
    e2e_double_click $(layout_control Label37)
    click Button3
    e2e_await 10 "the map again after Close on the help page" e2e_not layout_help_shown
}

# Clicks activity $1 and, for Propaganda and Attack, the city that follows, and waits for the
# step that runs. A button that is disabled (no launch pad, no bomb) is left alone: returns 1.
act() {
    local action=$1
    layout_enabled "$action" || return 1
    if [[ $action == Propaganda || $action == Anfall ]]; then
        layout_choose_city click "$action"
        layout_step "$action on $2" e2e_click $(layout_city "$2")
    else
        layout_step "$action" click "$action"
    fi
}

# Plays one game as Mordi; returns 0 when won, 1 when lost.
play_game() {
    local game=$1 aims=0 actions=0 round action
    click Nytt
    click Sverige
    e2e_screenshot "game-$game-start"
    for ((round = 0; actions < max_actions; round++)); do
        # The enemies win inhabitants from the player's cities all the time; the shortcut,
        # taken again now and then, keeps the game short. Propaganda against cities of one
        # thousand wins little and costs inhabitants whenever it fails, so it comes only
        # every fourth round.
        ((round % 6 == 0)) && shortcut "game-$game-help"
        e2e_screenshot state >/dev/null
        for action in Propaganda BombRamp Anfall Bygg; do
            [[ $action == Propaganda ]] && ((round % 4 != 0)) && continue
            if [[ $action == Propaganda || $action == Anfall ]]; then
                act "$action" "$(next_target $aims)" || continue
                ((aims += 1))
            else
                act "$action" || continue
            fi
            ((actions += 1))
            e2e_screenshot state >/dev/null
            if won; then
                cp "$ARTIFACTS/state.png" "$ARTIFACTS/game-$game-won.png"
                echo "game $game won after $actions actions"
                return 0
            fi
            if lost; then
                cp "$ARTIFACTS/state.png" "$ARTIFACTS/game-$game-lost.png"
                echo "game $game lost after $actions actions"
                return 1
            fi
            e2e_game_running || e2e_fail "the game ended during play"
        done
    done
    e2e_fail "game $game was neither won nor lost after $max_actions actions"
}

game=1
until play_game $game; do
    ((game < max_games)) || e2e_fail "$max_games games lost in a row"
    ((game += 1))
done

# The name box has the focus with "Name?" selected: the first key replaces it.
layout_remember HighText
xdotool type --delay 60 "$name"
e2e_await 10 "the typed name in the name box" layout_changed HighText
e2e_screenshot name-typed
xdotool key Return
# The file: twenty CR LF lines; the default table with the new result in its place, its row
# built from the score, "Mordi" and the name in Windows-1252.
name_bytes=$(printf '%s' "$name" | iconv -t WINDOWS-1252)
e2e_await 10 "the high-score file with the name" \
    env LC_ALL=C grep -qF "$name_bytes" "$E2E_GAME_DIR/highscr.qwe"
pointer_away
# The list shows the new row.
list_changed() {
    e2e_screenshot name-saved >/dev/null && crop name-saved HighList saved-list &&
        ! same_picture saved-list default-list
}
e2e_await 10 "the new row in the high-score list" list_changed
echo "screenshot: $ARTIFACTS/name-saved.png"
[[ ! -e "$E2E_GAME_DIR/hscr.\$\$\$" ]] || e2e_fail "the temporary file was left behind"
python3 - "$E2E_GAME_DIR/highscr.qwe" "$name" <<'EOF' || e2e_fail "the high-score file is not as expected"
import sys

data = open(sys.argv[1], "rb").read()
name = sys.argv[2].encode("cp1252")
lines = data.split(b"\r\n")
if len(lines) != 21 or lines[20] != b"" or data.count(b"\n") != 20:
    sys.exit(f"not twenty CR LF lines: {data!r}")
scores = [10, 9, 8, 7, 6, 5, 4, 3, 2, 1]
rows = [b"10000   Inhab.  Mordi  K.M.", b"9000    Inhab.  Quae  K.M.",
        b"8000    Inhab.  Barec  B.O.", b"7000    Inhab.  Xaib  G.N.",
        b"6000    Inhab.  Cyog  P.W.", b"5000    Inhab.  Zaey  L.U.",
        b"4000    Inhab.  Xaib  F.Y.", b"3000    Inhab.  Quae  S.K.",
        b"2000    Inhab.  Mordi  N.B.", b"1000    Inhab.  Cyog  M.O."]
ours = [i for i, row in enumerate(lines[10:20]) if row.endswith(b"  Mordi  " + name)]
if len(ours) != 1:
    sys.exit(f"no single row of the new result: {lines[10:20]!r}")
score = int(lines[ours[0]])
blanks = 1 if score >= 1000 else 2 if score >= 100 else 3 if score >= 10 else 4
row = str(score).encode() + b"000" + b" " * blanks + b"Inhab.  Mordi  " + name
# The insertion: into entry 10, then lifted past every lower score.
scores[9], rows[9] = score, row
for i in range(8, -1, -1):
    if scores[i + 1] > scores[i]:
        scores[i], scores[i + 1] = scores[i + 1], scores[i]
        rows[i], rows[i + 1] = rows[i + 1], rows[i]
expected = b"".join(str(s).encode() + b"\r\n" for s in scores) + b"".join(r + b"\r\n" for r in rows)
if data != expected:
    sys.exit(f"file {data!r}\nexpected {expected!r}")
print(f"highscr.qwe: score {score} in entry {scores.index(score) + 1}, row {row!r}")
EOF

# Quit, start again in the same folder: "High-Score" shows the saved row.
click Button2
e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
e2e_start_game "$binary"
e2e_wait_title_screen
click Button1
pointer_away
e2e_await 10 "the high-score panel of the restarted game" layout_high_scores_shown
e2e_screenshot restarted-high-scores
crop restarted-high-scores HighList restarted-list
same_picture restarted-list saved-list ||
    e2e_fail "after the restart the list differs from the one saved (see restarted-list.png)"
e2e_game_running || e2e_fail "the restarted game ended"
