#!/usr/bin/env bash
# The game fills a screen of the given size (zoom.sh BINARY WIDTHxHEIGHT): the map stands where
# the sizing rule puts it at the zoom the window chooses, and "New Game", clicked where the
# zoomed window shows it, brings up the territory buttons. Keeps screenshots of both.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/layout.sh"
binary=$1
size=$2

{
    e2e_start_x "$size"
    e2e_start_game "$binary"
    e2e_wait_maximised || e2e_fail "the window does not cover $size: $(e2e_window_geometry)"
    e2e_await 20 "the title screen painted on $size at zoom $E2E_ZOOM" e2e_title_screen_painted
    e2e_screenshot "zoom-$size-title"

    # The map picture lies 8 layout pixels into the map panel, which the sizing rule puts at
    # (half(W) - 388, half(H) - 217 + 45) in the layout; below the upper panels everything
    # but the map picture is black.
    read -r left top width height < <(awk -v z="$E2E_ZOOM" -v lw="$E2E_LAYOUT_W" -v lh="$E2E_LAYOUT_H" 'BEGIN {
        l = int(lw / 2) - 388 + 8; t = int(lh / 2) - 217 + 45 + 8
        printf "%d %d %d %d\n", l * z + 0.5, t * z + 0.5, 761 * z + 0.5, 417 * z + 0.5 }')
    below=$(((top - 4 * ${E2E_ZOOM%.*}) > 0 ? top - 4 * ${E2E_ZOOM%.*} : 0))
    found=$(convert "$ARTIFACTS/zoom-$size-title.png" -crop "+0+$below" +repage -fuzz 2% -trim \
        -format "%w %h %X %Y" info:)
    read -r fw fh fx fy <<<"$found"
    fy=$((below + ${fy#+})) fx=${fx#+}
    echo "$size: zoom $E2E_ZOOM, map picture at ${fx},${fy} ${fw}x${fh}, expected ${left},${top} ${width}x${height}"
    for pair in "$fx $left" "$fy $top" "$fw $width" "$fh $height"; do
        read -r got want <<<"$pair"
        ((got - want <= 2 && want - got <= 2)) || e2e_fail "$size: the map is not where zoom $E2E_ZOOM puts it"
    done

    # "New Game" is at (8, 7) in the command panel, (124, 86) on 1024 x 768 at zoom 1.
    e2e_click $((124 + 8 + 32)) $((86 + 7 + 12))
    # The Mordi button covers Mordi's flag: map panel (124, 212) plus (384, 66).
    e2e_await 10 "$size: the territory buttons after New Game" \
        layout_territory_buttons_shown "zoom-$size-title"
    e2e_screenshot "zoom-$size-territory-choice"

    e2e_click $((124 + 79 + 29)) $((86 + 79 + 12)) # Quit
    e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "$size: Quit did not end the program"
}
