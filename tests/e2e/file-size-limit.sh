#!/usr/bin/env bash
# The real game under file-size limits (ulimit -f) below the 64 MiB shared-memory file that
# the sound server's client sizes as it connects. For each limit the game starts, stays up
# and plays its music, recorded from a null sink of a PulseAudio server of our own and
# measured with sox. Under a limit of no bytes at all, a won game's save reports "Disk full."
# in the error box, and the game goes on.
# Arguments: the game binary.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound-server.sh"
source "$(dirname "$0")/win-as-mordi.sh"
binary=$1

SINK=dravmoor_limit
RATE=48000
# In blocks of 1024 bytes, as ulimit -f counts: 1 MiB, 16 MiB, and one block short of 64 MiB.
LIMITS=(1024 16384 65535)
QUIT=(232 177)


cleanup() {
    [[ -n "${XDG_RUNTIME_DIR:-}" ]] && pulseaudio --check 2>/dev/null && pulseaudio --kill 2>/dev/null
    e2e_cleanup
}
trap cleanup EXIT

# Starts the game under the limit $1 in a fresh working directory and waits for its window;
# a game that ends on the way fails at once, with how it ended.
start_limited() {
    local blocks=$1
    E2E_GAME_DIR="$E2E_TMP/work-$blocks"
    mkdir -p "$E2E_GAME_DIR"
    (cd "$E2E_GAME_DIR" && ulimit -f "$blocks" && exec "$binary") \
        >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
    E2E_GAME_PID=$!
    E2E_PIDS+=($E2E_GAME_PID)
    local deadline=$((SECONDS + 30))
    until xdotool search --onlyvisible --class '^Dravmoor$' >/dev/null 2>&1; do
        if ! e2e_game_running; then
            local status=0 signal=""
            wait "$E2E_GAME_PID" || status=$?
            ((status > 128)) && signal=" (SIG$(kill -l $((status - 128))))"
            e2e_fail "limit $blocks: the game ended at start-up with status $status$signal"
        fi
        ((SECONDS < deadline)) || e2e_fail "limit $blocks: no window"
        sleep 0.1
    done
    E2E_WINDOW=$(xdotool search --onlyvisible --class '^Dravmoor$' | head -n 1)
    e2e_wait_maximised || e2e_fail "limit $blocks: the window does not cover the screen"
}

quit_game() {
    e2e_click "${QUIT[@]}"
    e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
}

e2e_start_sound_server "$SINK" "$RATE"
e2e_start_x 1024x768

# 1. Each limit: the game starts and its music is heard two seconds after its window.
for blocks in "${LIMITS[@]}"; do
    recording="$ARTIFACTS/limit-$blocks-music.wav"
    rm -f "$recording"
    parecord --device="$SINK.monitor" --rate=$RATE --channels=2 --format=s16le \
        --latency-msec=10 --file-format=wav "$recording" &
    recorder=$!
    E2E_PIDS+=($recorder)
    e2e_wait_for 10 bash -c "[[ \$(stat -c %s '$recording' 2>/dev/null || echo 0) -gt 4096 ]]" ||
        e2e_fail "parecord records nothing"
    start_limited "$blocks"
    sleep 6
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null || true
    e2e_game_running || e2e_fail "limit $blocks: the game ended while it ran"
    total=$(soxi -D "$recording")
    music_rms=$(e2e_rms_db_of "$recording" "$(awk -v t="$total" 'BEGIN { print t - 3 }')" 3)
    echo "limit $blocks blocks: running; RMS of the recording's last 3 s: $music_rms dB"
    e2e_at_least "$music_rms" -40 || e2e_fail "limit $blocks: no music heard ($music_rms dB)"
    quit_game
done

# 2. No bytes may be written: a won game's save reports "Disk full." in the error box.
start_limited 0
e2e_win_as_mordi_within_three_games
xdotool key Return
# The box is a second visible window with the game's title, over the game's own.
box_up() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Dravmoor$'); do
        [[ "$w" != "$E2E_WINDOW" ]] && echo "$w" && return 0
    done
    return 1
}
e2e_wait_for 10 box_up || e2e_fail "no error box after the save"
box=$(box_up)
eval "$(xdotool getwindowgeometry --shell "$box")"
# The box with its title bar, for a look at its caption and text.
import -window root -crop $((WIDTH + 40))x$((HEIGHT + 60))+$((X - 20))+$((Y - 40)) +repage \
    "$ARTIFACTS/limit-disk-full-box.png"
echo "screenshot: $ARTIFACTS/limit-disk-full-box.png (${WIDTH}x${HEIGHT})"
[[ ! -e "$E2E_GAME_DIR/highscr.qwe" ]] || e2e_fail "a high-score file was written past the limit"
# OK has the focus in the modal box.
xdotool key Return
for ((i = 0; i < 100; i++)); do box_up >/dev/null || break; sleep 0.1; done
! box_up >/dev/null || e2e_fail "OK did not close the error box"
e2e_game_running || e2e_fail "the game ended after the failed save"
quit_game
echo "PASS"
