# Where the sizing rule puts the map on a screenshot of a window that covers the whole output.
# Source after lib.sh and e2e_choose_zoom.

# Succeeds when screenshot $1 shows the map picture where the sizing rule and the zoom put it,
# within 2 pixels, with only black between it and the panels above; says what it found. The
# map picture lies 8 layout pixels into the map panel, at (half(W) - 388, half(H) - 217 + 45).
e2e_map_in_place() {
    local shot="$ARTIFACTS/$1.png" left top width height below found fw fh fx fy got want
    read -r left top width height < <(awk -v z="$E2E_ZOOM" -v lw="$E2E_LAYOUT_W" -v lh="$E2E_LAYOUT_H" 'BEGIN {
        l = int(lw / 2) - 388 + 8; t = int(lh / 2) - 217 + 45 + 8
        printf "%d %d %d %d\n", l * z + 0.5, t * z + 0.5, 761 * z + 0.5, 417 * z + 0.5 }')
    below=$(awk -v t="$top" -v z="$E2E_ZOOM" 'BEGIN { b = t - int(4 * z); print (b > 0 ? b : 0) }')
    found=$(convert "$shot" -crop "+0+$below" +repage -fuzz 2% -trim -format "%w %h %X %Y" info:)
    read -r fw fh fx fy <<<"$found"
    fy=$((below + ${fy#+})) fx=${fx#+}
    echo "$1: zoom $E2E_ZOOM, map picture at ${fx},${fy} ${fw}x${fh}, expected ${left},${top} ${width}x${height}"
    for pair in "$fx $left" "$fy $top" "$fw $width" "$fh $height"; do
        read -r got want <<<"$pair"
        ((got - want <= 2 && want - got <= 2)) || return 1
    done
}
