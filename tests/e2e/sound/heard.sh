#!/usr/bin/env bash
# The game heard end to end. A headless PulseAudio server of our own with a null sink; the real
# game in a real X server; the sink's monitor recorded with parecord and measured with sox:
# silence until about two seconds after the window appears, then the music. The server is
# then taken away under the running game, which must go on; and the game started with no
# sound server at all must reach its title screen, answer "New Game" and print nothing.
# Arguments: the game binary, and optionally the latency probe whose figures are printed.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../sound-server.sh"
source "$(dirname "$0")/../layout.sh"
binary=$1
latency_probe=${2:-}

SINK=dravmoor_e2e
RATE=48000
AUDIO_WORDS='AL lib|ALSA|[Pp]ulse|jack|JACK|OpenAL'

# Coordinates as at zoom 1 on a 1024x768 screen (e2e_point places them): the "New Game"
# button and "Quit".
NEW_GAME=(164 105)
QUIT=(232 177)

now() { date +%s.%N; }
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
# Largest absolute sample of a stretch of a recording, 0..1.
peak_of() { sox "$1" -n trim "$2" "$3" stat 2>&1 | awk '/Maximum amplitude/ {print $3}'; }

cleanup() {
    e2e_stop_sound_server
    e2e_cleanup
}
trap cleanup EXIT

# Clicks "New Game" and checks that the territory buttons appeared.
check_new_game_answers() {
    local name=$1
    e2e_await 20 "$name: the title screen" e2e_title_screen_painted
    e2e_screenshot "$name-title"
    e2e_click "${NEW_GAME[@]}"
    e2e_await 10 "$name: the territory buttons after New Game" \
        layout_territory_buttons_shown "$name-title"
    e2e_screenshot "$name-new-game"
    e2e_game_running || e2e_fail "$name: the game ended"
}

check_quiet_terminal() {
    local name=$1
    if grep -E "$AUDIO_WORDS" "$E2E_TMP/game.err" "$E2E_TMP/game.out"; then
        e2e_fail "$name: the game printed audio messages"
    fi
}

quit_game() {
    e2e_click "${QUIT[@]}"
    e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the program"
}

# 1. The start-up music, heard through the sound server.
e2e_start_sound_server "$SINK" "$RATE"
# Figures, not checks, measured while the sink is otherwise silent: the delay from a sound
# call to its first audible sample.
if [[ -n "$latency_probe" ]]; then
    "$latency_probe" "$SINK.monitor" || echo "latency not measured"
fi
e2e_start_x 1024x768
recording="$ARTIFACTS/sound-start-up.wav"
rm -f "$recording"
parecord --device="$SINK.monitor" --rate=$RATE --channels=2 --format=s16le --latency-msec=10 \
    --file-format=wav "$recording" &
recorder=$!
E2E_PIDS+=($recorder)
e2e_wait_for 10 bash -c "[[ \$(stat -c %s '$recording' 2>/dev/null || echo 0) -gt 4096 ]]" ||
    e2e_fail "parecord records nothing"
# The moment of the recording's first sample, from how much it holds now.
bytes=$(stat -c %s "$recording")
recording_start=$(awk -v t="$(now)" -v b="$bytes" -v r=$RATE 'BEGIN { printf "%.3f", t - (b - 44) / (r * 4) }')

e2e_start_game "$binary"
window_shown=$(now)
e2e_wait_maximised || e2e_fail "the window does not cover the screen"
# Six seconds of recording: the silence before the music and its first seconds.
sleep 6
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true

shown_at=$(seconds_between "$recording_start" "$window_shown")
quiet_until=$(awk -v s="$shown_at" 'BEGIN { printf "%.3f", s + 1.5 }')
early_peak=$(peak_of "$recording" 0 "$quiet_until")
sox "$recording" "$E2E_TMP/from-onset.wav" silence 1 0.001 1%
total=$(soxi -D "$recording")
onset=$(awk -v a="$total" -v b="$(soxi -D "$E2E_TMP/from-onset.wav")" 'BEGIN { printf "%.3f", a - b }')
delay=$(seconds_between "$shown_at" "$onset")
music_rms=$(e2e_rms_db_of "$recording" "$onset" 3)
echo "window shown at ${shown_at}s of the recording; peak before ${quiet_until}s: $early_peak"
echo "first sound at ${onset}s: ${delay}s after the window appeared; RMS of the next 3 s: ${music_rms} dB"
e2e_at_least 0.01 "$early_peak" || e2e_fail "sound before the music was due (peak $early_peak)"
e2e_at_least "$delay" 1.5 && e2e_at_least 4.0 "$delay" || e2e_fail "the music started ${delay}s after the window"
e2e_at_least "$music_rms" -40 || e2e_fail "the music is too quiet (${music_rms} dB)"

# 2. The sound server goes away during the game; the game plays on, silently.
e2e_stop_sound_server
e2e_wait_for 10 bash -c "! pactl info" || e2e_fail "the sound server did not stop"
# The game runs on for a moment with its sound server gone before it is played.
sleep 0.5
check_new_game_answers server-gone
check_quiet_terminal server-gone
quit_game

# 3. No sound server at all from the start.
export XDG_RUNTIME_DIR="$E2E_TMP/no-server-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
e2e_start_game "$binary"
e2e_wait_maximised || e2e_fail "no sound server: the window does not cover the screen"
# Past the music timer's two seconds, so that the game has tried to play with no server.
sleep 2.5
check_new_game_answers no-server
check_quiet_terminal no-server
[[ ! -e "$XDG_RUNTIME_DIR/pulse/native" ]] || e2e_fail "the game started a sound server"
quit_game
echo "PASS"
