#!/usr/bin/env bash
# Figures of the real program in a real X server, without any assistive technology: the
# time from launch to the window on the screen, the memory it holds once started, and the
# share of one processor it takes while a demo runs (at the default "5 sec" and at "0.01 sec").
# Usage: bench/program_figures.sh path/to/dravmoor [runs]
source "$(dirname "$0")/../tests/e2e/lib.sh"
binary=$(realpath "$1")
runs=${2:-5}
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY DBUS_SESSION_BUS_ADDRESS

e2e_start_x 1024x768
ticks=$(getconf CLK_TCK)

# The processor time of a process so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
# The processor share of a process over the given seconds, in per cent.
cpu_share() {
    local pid=$1 seconds=$2 before after
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

for ((run = 1; run <= runs; run++)); do
    dir=$(mktemp -d "$E2E_TMP/run-XXXX")
    start=$(date +%s%N)
    (cd "$dir" && exec "$binary") >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=($pid)
    xdotool search --sync --onlyvisible --class '^Dravmoor$' >/dev/null
    shown=$(date +%s%N)
    sleep 2
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    window=$(xdotool search --onlyvisible --class '^Dravmoor$' | head -n 1)
    xdotool windowactivate --sync "$window"
    sleep 0.3
    # Keys only: from "New Game" two on is "Demo"; from there two on is "Game Speed", whose
    # speed choice Tab enters on the chosen speed (space takes it, should Tab land on another
    # one); "0.01 sec" is two to the left of "5 sec".
    xdotool key --delay 60 Tab Tab Return
    sleep 1
    slow=$(cpu_share "$pid" 10)
    xdotool key --delay 60 Tab Tab Return Tab space Left Left
    # At this speed a demo is over in about a second, and the window then waits: measure
    # while it still runs.
    sleep 0.2
    fast=$(cpu_share "$pid" 0.7)
    kill "$pid" 2>/dev/null || echo "the program ended by itself"
    wait "$pid" 2>/dev/null || true
    printf 'run %d: window shown after %d ms, resident memory %d KiB, demo CPU %s%% at 5 sec, %s%% at 0.01 sec\n' \
        "$run" $(((shown - start) / 1000000)) "$rss" "$slow" "$fast"
done
