# Points of the game's controls, from the window's sizing rule: the map panel centred 45
# pixels below the middle, the command panel 126 pixels above it, the high-score panel
# centred, the help panel over the map. The points are in the frame that lib.sh's clicks,
# moves and pixels take, the window on a 1024 x 768 screen at zoom 1; lib.sh (e2e_point)
# carries them to the screen and zoom of the test. Source after lib.sh; every robot click goes
# through the functions below, so that a change of the layout is made here and nowhere else.

# The sizing rule on the 1024 x 768 window: map and help panels 777 x 435, high-score 280 x 281.
LAYOUT_MAP_X=$((1024 / 2 - 777 / 2))
LAYOUT_MAP_Y=$((768 / 2 - 435 / 2 + 45))
LAYOUT_COMMAND_X=$LAYOUT_MAP_X
LAYOUT_COMMAND_Y=$((LAYOUT_MAP_Y - 126))
LAYOUT_HIGH_X=$((1024 / 2 - 280 / 2))
LAYOUT_HIGH_Y=$((768 / 2 - 281 / 2))

# Prints the point "X Y" of the place ($2, $3) in panel $1 (map, help, command,
# activity, name-strip, status, high, button-strip).
layout_at() {
    local x=$2 y=$3
    case $1 in
    map | help) ((x += LAYOUT_MAP_X, y += LAYOUT_MAP_Y)) ;;
    command) ((x += LAYOUT_COMMAND_X, y += LAYOUT_COMMAND_Y)) ;;
    activity) ((x += LAYOUT_COMMAND_X + 143, y += LAYOUT_COMMAND_Y + 6)) ;;
    name-strip) ((x += LAYOUT_COMMAND_X + 143 + 5, y += LAYOUT_COMMAND_Y + 6 + 67)) ;;
    status) ((x += LAYOUT_COMMAND_X + 425 + 6, y += LAYOUT_COMMAND_Y)) ;;
    high) ((x += LAYOUT_HIGH_X, y += LAYOUT_HIGH_Y)) ;;
    button-strip) ((x += LAYOUT_HIGH_X + 7, y += LAYOUT_HIGH_Y + 237)) ;;
    *) e2e_fail "no panel $1" ;;
    esac
    echo "$x $y"
}

# The centre of control $1, by its name in the window's layout.
layout_control() {
    case $1 in
    Nytt) layout_at command $((8 + 32)) $((7 + 12)) ;;
    Button1) layout_at command $((73 + 32)) $((7 + 12)) ;;
    Hjalp) layout_at command $((8 + 64)) $((44 + 12)) ;;
    Button2) layout_at command $((79 + 29)) $((79 + 12)) ;;
    Bygg) layout_at activity $((6 + 44)) $((6 + 12)) ;;
    Propaganda) layout_at activity $((180 + 44)) $((6 + 12)) ;;
    Anfall) layout_at activity $((180 + 44)) $((36 + 12)) ;;
    BombRamp) layout_at activity $((6 + 44)) $((36 + 12)) ;;
    Sverige) layout_at map $((384 + 40)) $((66 + 16)) ;;
    Label37) layout_at help $((472 + 45)) $((272 + 6)) ;;
    Button3) layout_at help $((350 + 37)) $((5 + 12)) ;;
    OK2) layout_at button-strip $((95 + 37)) $((7 + 12)) ;;
    *) e2e_fail "no control $1 in the layout" ;;
    esac
}

# The top-left corner and size "X Y WIDTH HEIGHT" of control $1, for screenshot checks.
layout_box() {
    local x y
    case $1 in
    HighList) read -r x y < <(layout_at high 24 40) && echo "$x $y 233 169" ;;
    HighText) read -r x y < <(layout_at high 24 211) && echo "$x $y 233 21" ;;
    # The six status lines right of their flags, where every engine step writes its messages.
    Panel3) read -r x y < <(layout_at status 36 2) && echo "$x $y 306 117" ;;
    SpelHastighet) read -r x y < <(layout_at name-strip 179 4) && echo "$x $y 81 18" ;;
    # The four activity buttons (89 x 25) inside their frames, where the caption is drawn.
    Bygg) read -r x y < <(layout_at activity $((6 + 8)) $((6 + 6))) && echo "$x $y 73 13" ;;
    Propaganda) read -r x y < <(layout_at activity $((180 + 8)) $((6 + 6))) && echo "$x $y 73 13" ;;
    Anfall) read -r x y < <(layout_at activity $((180 + 8)) $((36 + 6))) && echo "$x $y 73 13" ;;
    BombRamp) read -r x y < <(layout_at activity $((6 + 8)) $((36 + 6))) && echo "$x $y 73 13" ;;
    # The demo's speed choice, over the four activity buttons.
    RGroupDemo) read -r x y < <(layout_at activity 4 4) && echo "$x $y 265 61" ;;
    # The prompt line in the city panel at the bottom of the map.
    ValText) read -r x y < <(layout_at map $((209 + 5)) $((354 + 3))) && echo "$x $y 157 24" ;;
    *) e2e_fail "no box for $1 in the layout" ;;
    esac
}

# The cities' positions on the map panel, each the centre of its 20 x 40 icon.
declare -A LAYOUT_CITY=(
    [Is1]="88 48" [Is2]="196 27" [Is3]="72 146" [Is4]="54 117" [Is5]="169 85"
    [No1]="24 216" [No2]="160 372" [No3]="93 337" [No4]="130 349" [No5]="64 320"
    [Sv1]="456 100" [Sv2]="397 31" [Sv3]="494 27" [Sv4]="687 102" [Sv5]="625 60"
    [Fi1]="672 283" [Fi2]="688 243" [Fi3]="693 334" [Fi4]="642 329" [Fi5]="728 240"
    [De1]="359 242" [De2]="227 223" [De3]="285 208" [De4]="252 279" [De5]="389 286"
    [Ty1]="536 220" [Ty2]="558 288" [Ty3]="582 206" [Ty4]="494 295" [Ty5]="476 242"
)

# The centre of a territory's flag on the map, by its prefix; the flag is hidden when the
# territory is wiped out.
declare -A LAYOUT_FLAG=(
    [Is]="216 63" [No]="56 266" [Sv]="392 72" [Fi]="608 368" [De]="288 256" [Ty]="576 248"
)

layout_flag() {
    local left top
    read -r left top <<<"${LAYOUT_FLAG[$1]:?no territory $1}"
    layout_at map $((left + 32)) $((top + 12))
}

layout_city() {
    local left top
    read -r left top <<<"${LAYOUT_CITY[$1]:?no city $1}"
    layout_at map $((left + 10)) $((top + 20))
}

# Button $1 is enabled: its caption is drawn black, where a disabled one is grey.
layout_enabled() {
    local box
    box=$(layout_box "$1")
    awk -v level="$(e2e_box_darkest $box)" 'BEGIN { exit !(level < 0.25) }'
}

layout_await_enabled() {
    e2e_await "${2:-20}" "the button $1 enabled" layout_enabled "$1"
}

# The prompt line shows a text (white on the black city panel).
layout_prompt_shown() {
    awk -v level="$(e2e_box_brightest $(layout_box ValText))" 'BEGIN { exit !(level > 0.5) }'
}

layout_prompt_empty() {
    ! layout_prompt_shown
}

# The help page covers the map: its face at both sides of the panel, where the map shows land
# and sea.
layout_help_shown() {
    e2e_screen_shows 212,208,200 $(layout_at help 10 250) $(layout_at help 765 250)
}

# The territory buttons show: the Mordi button covers Mordi's flag, whose colour in the title
# screenshot $1 is gone.
layout_territory_buttons_shown() {
    e2e_screen_differs "$1" $(layout_at map $((384 + 40)) $((66 + 26)))
}

# Keeps control $1 as the screen shows it now; tells whether it shows otherwise since.
layout_remember() {
    e2e_box_remember "$1" $(layout_box "$1")
}

layout_changed() {
    e2e_box_changed "$1" $(layout_box "$1")
}

# Runs the command that follows, an input that runs one engine step, and waits until the
# status panel shows the step's messages; $1 names the step for the message of a wait that
# runs out. A step can leave every status line as it was (the same fire twice in a row, late
# in a game), and the map never stands still: when the panel keeps its look for longer than
# any step takes, the step counts as run, as long as the game still runs, since X hands the
# game its input in order and the next action waits for its own state.
layout_step() {
    local what=$1
    shift
    layout_remember Panel3
    "$@"
    e2e_wait_for 8 layout_changed Panel3 && return
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "$what: the game ended"
    echo "note: $what left the status lines as they were"
}

# The high-score panel shows: its face at both sides of the list, where the map lies when it
# is closed.
layout_high_scores_shown() {
    e2e_screen_shows 212,208,200 $(layout_at high 12 120) $(layout_at high 268 120)
}

# "Game Speed" shows in the name strip: no player territory is left, the game is lost (or a
# demo runs). Its caption is black on the button's face, where the strip is otherwise bare.
layout_game_speed_shown() {
    awk -v level="$(e2e_box_darkest $(layout_box SpelHastighet))" 'BEGIN { exit !(level < 0.3) }'
}

# Runs the command that follows, a press of Propaganda or Attack, and waits until the prompt
# has changed to ask for a city.
layout_choose_city() {
    layout_remember ValText
    "$@"
    e2e_await 10 "the prompt asking for a city" layout_prompt_asks
}

layout_prompt_asks() {
    layout_prompt_shown && layout_changed ValText
}
