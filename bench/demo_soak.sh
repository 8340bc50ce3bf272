#!/usr/bin/env bash
# The program's memory over a long run of demos: the real program in a real X server plays
# the fastest demo, and starts the next one as soon as each has ended, for the given number
# of minutes. Every report line gives the minutes gone, the demos played so far, the program's
# resident memory, its anonymous memory and the part of it in the main heap, all in MiB, and
# the X server's resident memory. With "sound", the program plays into a null sink of a
# sound server of its own; with "silent", no sound server is there at all.
# Usage: bench/demo_soak.sh path/to/dravmoor minutes [sound|silent] [seconds between reports]
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/sound-server.sh"
binary=$(realpath "$1")
minutes=${2:-10}
audio=${3:-sound}
every=${4:-60}
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY DBUS_SESSION_BUS_ADDRESS

# Where the controls stand at zoom 1 on a 1024 x 768 screen, as tests/e2e/demo.sh has them.
demo_button=(160 177)
speed_button=(491 172)
fastest=(309 122)
prompt_corner=(338 569)

cleanup() {
    e2e_stop_sound_server
    e2e_cleanup
}
trap cleanup EXIT

case "$audio" in
sound) e2e_start_sound_server dravmoor_soak 48000 ;;
silent)
    # A runtime directory of our own, empty: no sound server can be found in it.
    export XDG_RUNTIME_DIR="$E2E_TMP/no-sound" HOME="$E2E_TMP/no-sound-home"
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset PULSE_SERVER PULSE_SINK
    ;;
*) e2e_fail "the third argument is sound or silent, not $audio" ;;
esac

# The prompt stays empty while a demo runs and names the winner or the devastation at its end.
prompt_shows_text() {
    local x y level
    read -r x y < <(e2e_point "${prompt_corner[@]}")
    import -window root -crop "$(awk -v z="$E2E_ZOOM" 'BEGIN { printf "%dx%d", 157 * z, 24 * z }')+$x+$y" "$E2E_TMP/prompt.png"
    level=$(convert "$E2E_TMP/prompt.png" -colorspace Gray -format "%[fx:maxima]" info:)
    awk -v level="$level" 'BEGIN { exit !(level > 0.5) }'
}

kib_to_mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
anonymous_kib() { awk '/^Anonymous:/ { print $2 }' "/proc/$1/smaps_rollup"; }
heap_kib() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { heap = ($6 == "[heap]") } heap && /^Rss:/ { sum += $2 }
        END { print sum + 0 }' "/proc/$1/smaps"
}

report() {
    local pid=$1 xvfb=$2
    printf '%7.1f %6d %8s %8s %8s %8s\n' "$(awk -v s=$((SECONDS - started)) 'BEGIN { print s / 60 }')" \
        "$demos" "$(kib_to_mib "$(rss_kib "$pid")")" "$(kib_to_mib "$(anonymous_kib "$pid")")" \
        "$(kib_to_mib "$(heap_kib "$pid")")" "$(kib_to_mib "$(rss_kib "$xvfb")")"
}

e2e_start_x 1024x768
xvfb_pid=${E2E_PIDS[0]}
e2e_start_game "$binary"
e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
sleep 1

demos=0
started=$SECONDS
echo "sound: $audio"
printf '%7s %6s %8s %8s %8s %8s\n' minutes demos 'RSS MiB' 'anon' 'heap' 'Xvfb'
report "$E2E_GAME_PID" "$xvfb_pid"
# The first demo chooses the fastest speed, which every later demo keeps.
e2e_click "${demo_button[@]}"
e2e_click "${speed_button[@]}"
e2e_click "${fastest[@]}"
demos=1
next_report=$((started + every))
deadline=$((started + $(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')))
while ((SECONDS < deadline)); do
    e2e_game_running || e2e_fail "the program ended after $demos demos"
    if ((SECONDS >= next_report)); then
        report "$E2E_GAME_PID" "$xvfb_pid"
        next_report=$((next_report + every))
    fi
    if prompt_shows_text; then
        e2e_click "${demo_button[@]}"
        demos=$((demos + 1))
    else
        sleep 0.2
    fi
done
report "$E2E_GAME_PID" "$xvfb_pid"
