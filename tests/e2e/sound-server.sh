# A PulseAudio server of the test's own with one null sink, for the scripts that hear the
# game: sourced after lib.sh. It lives in the test's scratch folder and ends with the test.

# Starts the server with the null sink $1 at the sample rate $2 as its default sink.
e2e_start_sound_server() {
    local sink=$1 rate=$2
    export XDG_RUNTIME_DIR="$E2E_TMP/pulse-runtime" HOME="$E2E_TMP/pulse-home"
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset PULSE_SERVER PULSE_SINK
    pulseaudio --daemonize=yes --system=false --exit-idle-time=-1 -n \
        --log-target=file:"$E2E_TMP/pulseaudio.log" \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=$sink rate=$rate norewinds=1" ||
        e2e_fail "pulseaudio did not start: $(cat "$E2E_TMP/pulseaudio.log")"
    e2e_wait_for 20 pactl info || e2e_fail "pulseaudio does not answer"
    pactl set-default-sink "$sink"
}

e2e_stop_sound_server() {
    [[ -n "${XDG_RUNTIME_DIR:-}" ]] && pulseaudio --check 2>/dev/null && pulseaudio --kill 2>/dev/null
    return 0
}

# RMS level in dB of $3 seconds of the recording $1 from second $2.
e2e_rms_db_of() { sox "$1" -n trim "$2" "$3" stats 2>&1 | awk '/RMS lev dB/ {print $4}'; }

# Succeeds when the number $1 is at least $2.
e2e_at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
