#!/usr/bin/env bash
# A blind player's game with the real screen reader: Orca speaks through speech-dispatcher,
# whose only voice is a module that writes every utterance to a file. The game starts before
# Orca, as in a session where the screen reader is turned on later, and nothing forces Qt's
# accessibility on: the game has to notice the screen reader by itself. Then New Game, a
# territory, Factory, Propaganda with a city, the situation key, the help page closed with
# Escape and the high-score panel, by keys alone; after every key the test waits, bounded, for
# what Orca must say.
if [[ -z "${DRAVMOOR_DBUS_SESSION:-}" ]]; then
    exec env DRAVMOOR_DBUS_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v "fd limit" >&2)
fi
for tool in orca speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
source "$(dirname "$0")/lib.sh"
binary=$1
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

# Orca and speech-dispatcher keep their settings in the home folder: a scratch one.
export HOME=$E2E_TMP/home XDG_CONFIG_HOME=$E2E_TMP/home/.config XDG_RUNTIME_DIR=$E2E_TMP/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SPEECH=$E2E_TMP/speech.log
: >"$SPEECH"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
AudioOutputMethod "libao"
LogLevel 3
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/logger.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $SPEECH"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "en"
CONF
# Orca does not always end on SIGTERM, and speech-dispatcher was started by Orca, not here.
orca_cleanup() {
    cp "$SPEECH" "$ARTIFACTS/orca-speech.log" 2>/dev/null
    [[ -n "${ORCA_PID:-}" ]] && kill -KILL "$ORCA_PID" 2>/dev/null
    local speechd
    for speechd in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [[ -f "$speechd" ]] && kill "$(cat "$speechd")" 2>/dev/null
    done
    e2e_cleanup
}
trap orca_cleanup EXIT

# What Orca said since line $1 of the log, on one line.
said_since() {
    tail -n "+$(($1 + 1))" "$SPEECH" | tr '\n' ' '
}

# Whether the texts after $1 were said in this order since line $1.
said_in_order() {
    local rest
    rest=$(said_since "$1")
    shift
    local text
    for text in "$@"; do
        [[ "$rest" == *"$text"* ]] || return 1
        rest=${rest#*"$text"}
    done
}

# Presses the keys $1 (one xdotool argument each, separated by blanks) and waits until Orca has
# said the texts that follow, in that order.
step() {
    local keys=$1
    shift
    local mark
    mark=$(wc -l <"$SPEECH")
    local key
    for key in $keys; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
    e2e_wait_for 15 said_in_order "$mark" "$@" ||
        e2e_fail "after $keys Orca was to say: $(printf '"%s" ' "$@")
it said: $(said_since "$mark")"
    echo "$keys: $(said_since "$mark")"
}

# Fails when Orca said $2 since line $1.
never_said() {
    [[ "$(said_since "$1")" != *"$2"* ]] || e2e_fail "Orca said \"$2\": $(said_since "$1")"
}

e2e_start_x 1024x768
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || e2e_fail "the accessibility bus did not start"

e2e_start_game "$binary"
e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
xdotool windowactivate --sync "$E2E_WINDOW"

# The screen reader comes after the game.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
orca --replace >"$E2E_TMP/orca.log" 2>&1 &
ORCA_PID=$!
e2e_wait_for 30 grep -q "Screen reader on" "$SPEECH" ||
    e2e_fail "Orca did not start: $(tail -5 "$E2E_TMP/orca.log")"
# Orca reads the window once it is activated again, as a player's Alt+Tab would do.
mark=$(wc -l <"$SPEECH")
xdotool windowactivate "$(xdotool search --class openbox | head -n 1)" 2>/dev/null || true
xdotool windowactivate --sync "$E2E_WINDOW"
e2e_wait_for 20 said_in_order "$mark" "New Game push button" ||
    e2e_fail "Orca does not read the game started before it: $(said_since 0)"

# The focus starts on "New Game"; before it in the keyboard order lies the last territory
# button on the screen, Xaib's.
step Return "Choose Territory"
step "shift+Tab" "Xaib push button"
# The player's territory, then the prompt; the focus goes to Factory.
step Return "Factory push button" "Your territory Xaib" "Choose an activity"

# A step: the player's own line first, then the others'.
step Return "notification Xaib" "Quae" "Zaey" "Mordi" "Barec" "Cyog"

# Propaganda asks for a city; Tab goes to the first city that can be chosen, Quae's first.
step Tab "Propaganda push button"
step Return "Choose city"
step Tab "Quae" "250,000 inhabitants"
mark=$(wc -l <"$SPEECH")
step Return "Xaib"
# A warehouse fire in the player's territory takes the place of the propaganda's result.
result="Xaib(s propaganda failed| got [0-9,]+ new inhabitants from Quae| lost [0-9,]+ inhabitants to Quae|'s warehouse has burning down)"
said_since "$mark" | grep -qE "$result" ||
    e2e_fail "the propaganda's result was not said: $(said_since "$mark")"
never_said "$mark" ".000"

# The situation on demand.
step F2 "Xaib" "thousand inhabitants" "bombs" "launch pads" "Quae" "Zaey" "Mordi" "Barec" "Cyog"

# The help page, four before Propaganda, and back with Escape.
step "shift+Tab shift+Tab shift+Tab shift+Tab" "Help, Tip, About"
step Return "Help panel" "Close push button"
step Escape "Help, Tip, About"

# The high-score panel, just before the help button: its rows one by one.
step "shift+Tab" "High-Score push button"
step Return "High scores, 10 rows" "1: " "10: "
# Tab reaches the list, where the arrow keys read the rows as list items, one at a time.
step Tab "High scores" "10000" "Mordi"
step Down "9000" "Quae"
step Escape "High-Score push button"
e2e_game_running || e2e_fail "the game ended: $(tail -5 "$E2E_TMP/game.err")"
echo "Orca said everything in $(wc -l <"$SPEECH") utterances"
