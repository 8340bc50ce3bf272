# End-to-end helpers: a real X server (Xvfb) with a small window manager (openbox), the
# real game binary, clicks through xdotool and screenshots through ImageMagick.
# Source this file, then call e2e_start_x; everything started is stopped on exit.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
ARTIFACTS=${DRAVMOOR_ARTIFACTS:-$PWD/artifacts}
mkdir -p "$ARTIFACTS"

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
e2e_wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Waits up to $1 seconds for the command that follows to succeed; fails naming $2, what the
# next step needs. Every action of a script is followed by such a wait, never by a sleep alone.
# The screen as it was then is kept as timed-out.png among the artefacts.
e2e_await() {
    local seconds=$1 what=$2
    shift 2
    e2e_wait_for "$seconds" "$@" && return
    [[ -n "${DISPLAY:-}" ]] && import -window root "$ARTIFACTS/timed-out.png" 2>/dev/null
    e2e_fail "timed out after $seconds s waiting for $what"
}

# Succeeds when the command that follows fails: a wait for a state to go away.
e2e_not() {
    ! "$@"
}

# Starts Xvfb on a free display with the given screen size (default 1024x768) and openbox.
e2e_start_x() {
    local size=${1:-1024x768}
    : >"$E2E_TMP/display"
    Xvfb -displayfd 7 -screen 0 "${size}x24" -nolisten tcp 7>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    e2e_wait_for 20 grep -q '[0-9]' "$E2E_TMP/display" || e2e_fail "Xvfb did not start"
    e2e_choose_zoom "${size%x*}" "${size#*x}"
    export DISPLAY=":$(tr -dc '0-9' <"$E2E_TMP/display")"
    # Once in many runs on a loaded machine, openbox came up but never managed a window; it is
    # started once more before the test gives up.
    e2e_start_openbox 10 || e2e_start_openbox 20 || {
        import -window root "$ARTIFACTS/timed-out.png" 2>/dev/null
        e2e_fail "openbox did not manage a new window, twice:" "$(tail -5 "$E2E_TMP/openbox.log")"
    }
    export QT_QPA_PLATFORM=xcb
}

# Starts openbox and waits up to $1 seconds until it manages a new window; when it does not,
# ends it again and fails.
e2e_start_openbox() {
    openbox --sm-disable >>"$E2E_TMP/openbox.log" 2>&1 &
    local openbox=$!
    E2E_PIDS+=($openbox)
    if e2e_wait_for 20 xprop -root _NET_SUPPORTING_WM_CHECK &&
        e2e_wait_for 20 xprop -root _NET_ACTIVE_WINDOW; then
        # openbox announces itself before it manages new windows, and a window mapped in
        # between may stay unmapped for good. A probe window is mapped, again and again, until
        # openbox manages it; the game's window comes after.
        xmessage -name dravmoor-wm-probe -timeout 60 "window manager probe" >/dev/null 2>&1 &
        local probe=$!
        local managed=0
        e2e_wait_for "$1" e2e_wm_manages dravmoor-wm-probe && managed=1
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        ((managed)) && return
    fi
    echo "openbox $(kill -0 "$openbox" 2>/dev/null && echo "runs" || echo "has ended")" \
        "but manages no new window; starting it again" >&2
    kill "$openbox" 2>/dev/null || true
    wait "$openbox" 2>/dev/null || true
    return 1
}

# The window manager manages the window of class name $1; while it does not, the window is
# mapped once more. A window that the X server mapped before openbox took over the mapping
# shows unframed and unmanaged, so it is unmapped first.
e2e_wm_manages() {
    local windows window
    windows=$(xdotool search --classname "^$1\$") || return 1
    window=${windows%%$'\n'*}
    [[ "$(xprop -id "$window" WM_STATE)" == *"window state: Normal"* ]] && return
    xdotool windowunmap "$window" windowmap "$window"
    return 1
}

# Starts the game binary $1 in a scratch working directory and waits for its window.
e2e_start_game() {
    local binary=$1
    E2E_GAME_DIR="$E2E_TMP/work"
    mkdir -p "$E2E_GAME_DIR"
    (cd "$E2E_GAME_DIR" && exec "$binary") >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
    E2E_GAME_PID=$!
    E2E_PIDS+=($E2E_GAME_PID)
    # Qt's hidden group leader carries the title too; the game's window is the visible one
    # of class Dravmoor.
    e2e_wait_for 30 xdotool search --onlyvisible --class '^Dravmoor$' ||
        e2e_fail "no Dravmoor window: $(cat "$E2E_TMP/game.err")"
    E2E_WINDOW=$(xdotool search --onlyvisible --class '^Dravmoor$' | head -n 1)
}

# Prints the window's geometry as "X Y WIDTH HEIGHT".
e2e_window_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Waits until the window covers the whole screen. The window maximises itself when it is
# activated; on a loaded machine the window manager may map it without activating it, so it is
# activated once more, as a user's click would, before the wait ends.
e2e_wait_maximised() {
    local screen covers
    screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
    covers="[[ \"\$(xdotool getwindowgeometry --shell $E2E_WINDOW | tr '\n' ' ')\" == *\"X=0 Y=0 WIDTH=${screen%x*} HEIGHT=${screen#*x}\"* ]]"
    e2e_wait_for 10 bash -c "$covers" && return
    xdotool windowactivate "$E2E_WINDOW" 2>/dev/null
    e2e_wait_for 20 bash -c "$covers"
}

# The zoom the window takes on a screen of W x H, as the window chooses it: the largest at which
# the layout (777 x 596 layout pixels with the sizing rule's margins) fits; and the layout size.
e2e_choose_zoom() {
    read -r E2E_ZOOM E2E_LAYOUT_W E2E_LAYOUT_H < <(awk -v w="$1" -v h="$2" 'BEGIN {
        split("4 3 2.5 2 1.75 1.5 1.25 1", zooms, " ")
        for (i = 1; i <= 8; i++) {
            z = zooms[i]; lw = int(w / z); lh = int(h / z)
            if (z == 1 || (lw >= 777 && lh >= 596)) { print z, lw, lh; exit }
        }
    }')
}

# Where the window shows a point that the scripts give as on a 1024 x 768 screen at zoom 1 (the
# first worked example of the sizing rule): the panels are centred, so the point moves with the
# middle of the layout, and then it is zoomed.
e2e_point() {
    awk -v x="$1" -v y="$2" -v z="$E2E_ZOOM" -v lw="$E2E_LAYOUT_W" -v lh="$E2E_LAYOUT_H" 'BEGIN {
        x += int(lw / 2) - 512; y += int(lh / 2) - 384
        printf "%d %d\n", int(x * z + 0.5), int(y * z + 0.5)
    }'
}

# Clicks, double clicks and moves take points as e2e_point does. They return once the X
# server has the input; the game handles it later, in the order given, so a click may follow
# a click at once, but whatever reads the screen after one waits for what it brings.
e2e_click() {
    e2e_pointer_to "$1" "$2"
    xdotool click 1
}

e2e_double_click() {
    e2e_pointer_to "$1" "$2"
    xdotool click --repeat 2 --delay 80 1
}

e2e_move() {
    e2e_pointer_to "$1" "$2"
}

# Moves the pointer and returns once it is there. A move with --sync waits for the pointer
# to arrive and, when it is there already, waits for a motion that never comes.
e2e_pointer_to() {
    local x y here
    read -r x y < <(e2e_point "$1" "$2")
    here=$(xdotool getmouselocation)
    [[ "$here" == "x:$x y:$y "* ]] || xdotool mousemove --sync "$x" "$y"
}

# Saves a screenshot of the whole screen as $ARTIFACTS/$1.png.
e2e_screenshot() {
    import -window root "$ARTIFACTS/$1.png"
    echo "screenshot: $ARTIFACTS/$1.png"
}

# Prints the colour of one pixel of a saved screenshot as "R,G,B"; the point as e2e_point takes it.
e2e_pixel() {
    local x y
    read -r x y < <(e2e_point "$2" "$3")
    convert "$ARTIFACTS/$1.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# The box "X Y WIDTH HEIGHT" (as e2e_point takes points) as the screen shows it now, saved as
# $E2E_TMP/$5.png.
e2e_grab_box() {
    local x y w h
    read -r x y < <(e2e_point "$1" "$2")
    read -r w h < <(awk -v w="$3" -v h="$4" -v z="$E2E_ZOOM" 'BEGIN { printf "%d %d\n", w * z, h * z }')
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/$5.png"
}

# The darkest and the brightest grey level (0..1) that the screen shows now in a box.
e2e_box_darkest() {
    e2e_grab_box "$@" box
    convert "$E2E_TMP/box.png" -colorspace Gray -format "%[fx:minima]" info:
}

e2e_box_brightest() {
    e2e_grab_box "$@" box
    convert "$E2E_TMP/box.png" -colorspace Gray -format "%[fx:maxima]" info:
}

# Keeps the box "X Y WIDTH HEIGHT" as the screen shows it now under the name $1, and tells
# whether the screen now shows it otherwise: how a wait sees that an input was handled.
e2e_box_remember() {
    local name=$1
    shift
    e2e_grab_box "$@" "remembered-$name"
}

e2e_box_changed() {
    local name=$1
    shift
    e2e_grab_box "$@" "now-$name"
    [[ "$(compare -metric AE "$E2E_TMP/remembered-$name.png" "$E2E_TMP/now-$name.png" null: 2>&1)" != 0 ]]
}

# The colour "R,G,B" that the screen shows now at a point as e2e_point takes it.
e2e_screen_pixel() {
    local x y
    read -r x y < <(e2e_point "$1" "$2")
    import -window root -crop "1x1+$x+$y" +repage "$E2E_TMP/pixel.png"
    convert "$E2E_TMP/pixel.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" info:
}

# The screen shows another colour at point ($2, $3) than screenshot $1 did.
e2e_screen_differs() {
    [[ "$(e2e_screen_pixel "$2" "$3")" != "$(e2e_pixel "$1" "$2" "$3")" ]]
}

# The screen shows colour $1 ("R,G,B") at every point "X Y" that follows.
e2e_screen_shows() {
    local colour=$1
    shift
    while (($#)); do
        [[ "$(e2e_screen_pixel "$1" "$2")" == "$colour" ]] || return 1
        shift 2
    done
}

# The title screen has been painted at the window's size: the face of the command panel where
# the sizing rule puts it, and the black window just left of the panel.
e2e_title_screen_painted() {
    e2e_screen_shows 212,208,200 140 195 && e2e_screen_shows 0,0,0 118 195
}

# Waits until the window covers the screen and shows its title screen at that size.
e2e_wait_title_screen() {
    e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
    e2e_await 20 "the title screen painted at the window's size" e2e_title_screen_painted
}

e2e_game_running() {
    kill -0 "$E2E_GAME_PID" 2>/dev/null
}
