#!/usr/bin/env bash
# The Debian package from source to removal: builds the source package in a copy of the tree
# the way the README's Install section does (dpkg-buildpackage, Debian's flags, without the
# tests, which ctest runs anyway), checks it with lintian, installs it with apt, checks the
# installed binary's hardening, validates the installed desktop entry and metainfo, starts
# the installed launcher from the menu's command as a new user would, wins a game and finds
# the high score in that user's data folder, and purges the package again. Installing needs
# root or passwordless sudo, and playing needs Xvfb; without them the test is skipped.
# Usage: package.sh <source folder> <work folder>
source "$(dirname "$0")/../e2e/lib.sh"
source_dir=$1
work=$2
app_id=org.example.Dravmoor
skip() {
    echo "SKIP: $*"
    exit 77
}

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    skip "installing the package needs root or passwordless sudo"
fi
command -v Xvfb >/dev/null || skip "no Xvfb to start the installed game in"
if dpkg-query -W -f='${Status}' dravmoor 2>/dev/null | grep -q "install ok installed"; then
    skip "dravmoor is already installed on this machine; this test leaves it alone"
fi

# The packager's build, in a copy of the tree: dpkg-buildpackage writes into the source
# folder and puts the package beside it.
started=$SECONDS
rm -rf "$work"
mkdir -p "$work/dravmoor"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do if [[ -e $file ]]; then printf '%s\0' "$file"; fi; done |
        tar --null -T - -cf -) | tar -xf - -C "$work/dravmoor"
else
    (cd "$source_dir" && tar --exclude='./build*' --exclude=./artifacts -cf - .) | tar -xf - -C "$work/dravmoor"
fi
# A compiler cache, where the machine has one, shares the compiles with the other builds.
if [[ -d /usr/lib/ccache ]]; then PATH=/usr/lib/ccache:$PATH; fi
(cd "$work/dravmoor" && DEB_BUILD_OPTIONS="nocheck parallel=${DRAVMOOR_BUILD_JOBS:-6}" \
    DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
    e2e_fail "dpkg-buildpackage failed: $(grep -m 20 -E 'error|warning|unmet' "$work/build.log")"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
architecture=$(dpkg --print-architecture)
deb="$work/dravmoor_${version}_${architecture}.deb"
changes="$work/dravmoor_${version}_${architecture}.changes"
[[ -f "$deb" && -f "$changes" ]] || e2e_fail "no $deb and $changes: $(ls "$work")"
cp "$deb" "$ARTIFACTS/"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes) in $((SECONDS - started)) s"
# Read into files first: grep -q ends at its first match, and under pipefail the writer's
# broken pipe would fail the test.
dpkg-deb --field "$deb" Depends | tee "$ARTIFACTS/package-depends.txt"
for needed in fonts-liberation qt6-wayland libqt6gui6 libqt6widgets6 libopenal1 libstdc++6; do
    grep -qw "$needed" "$ARTIFACTS/package-depends.txt" || e2e_fail "Depends lacks $needed"
done

dpkg-deb -c "$deb" >"$ARTIFACTS/package-contents.txt"
grep -q ' ./usr/share/man/man6/dravmoor.6.gz$' "$ARTIFACTS/package-contents.txt" ||
    e2e_fail "no manual page dravmoor(6)"
grep -q ' ./usr/share/doc/dravmoor/copyright$' "$ARTIFACTS/package-contents.txt" ||
    e2e_fail "no copyright file"

lintian --display-info --pedantic --fail-on error,warning "$changes" >"$ARTIFACTS/lintian.txt" 2>&1 ||
    e2e_fail "lintian reports errors or warnings: $(cat "$ARTIFACTS/lintian.txt")"
echo "lintian: no errors, no warnings"
grep -E '^[IPX]:' "$ARTIFACTS/lintian.txt" || true

# Package tests of other clones on this machine install the same package: one at a time.
exec 9>"${TMPDIR:-/tmp}/dravmoor-package-test.lock"
flock -w 900 9 || skip "another package test held the installation lock for 15 minutes"
# Installed during the build, it is most likely another clone's test, which removes it soon.
for ((waited = 0; ; waited += 5)); do
    dpkg-query -W -f='${Status}' dravmoor 2>/dev/null | grep -q "install ok installed" || break
    ((waited < 300)) || skip "dravmoor was installed during the build and stayed; this test leaves it alone"
    sleep 5
done

# Installed, and removed again whatever happens next.
installed=0
remove_package() {
    if ((installed)); then
        "${as_root[@]}" dpkg --purge dravmoor >/dev/null || echo "could not remove dravmoor" >&2
    fi
    e2e_cleanup
}
trap remove_package EXIT
installed=1
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "$deb" >"$E2E_TMP/apt.log" 2>&1 || e2e_fail "apt-get install failed: $(cat "$E2E_TMP/apt.log")"
# hardening-check fails on any feature it misses, including those not asked for here.
hardening-check /usr/games/dravmoor >"$ARTIFACTS/hardening.txt" || true
cat "$ARTIFACTS/hardening.txt"
# Every compile has _FORTIFY_SOURCE, but the game's calls of memcpy and the like take sizes
# known only at run time, which the compiler cannot check, so "Fortify" is not among these.
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -q "^ $feature: yes" "$ARTIFACTS/hardening.txt" || e2e_fail "the installed game lacks: $feature"
done
desktop_file=/usr/share/applications/$app_id.desktop
"$(dirname "$0")/validate-desktop-entry.sh" "$desktop_file" ||
    e2e_fail "desktop-file-validate rejects $desktop_file"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
    e2e_fail "appstreamcli rejects the installed metainfo"
for pixels in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${pixels}x${pixels}/apps/$app_id.png
    [[ "$(identify -format %wx%h "$icon" 2>/dev/null)" == "${pixels}x${pixels}" ]] ||
        e2e_fail "no ${pixels} px icon at $icon"
done

# A new user: an empty home folder, the menu's command, started in /.
home="$E2E_TMP/new-user"
mkdir -p "$home"
command=$(sed -n 's/^Exec=//p' "$desktop_file")
e2e_start_x 1024x768
menu_environment=(env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb)
[[ "$("${menu_environment[@]}" sh -c "command -v $command")" == /usr/games/dravmoor-launcher ]] ||
    e2e_fail "the menu's command '$command' is not the installed launcher"

# Starts the menu's command with extra environment settings $@; waits for the game's window.
start_from_menu() {
    (cd / && exec "${menu_environment[@]}" "$@" $command) >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
    E2E_GAME_PID=$!
    E2E_PIDS+=($E2E_GAME_PID)
    e2e_wait_for 30 xdotool search --onlyvisible --class '^Dravmoor$' ||
        e2e_fail "no Dravmoor window: $(cat "$E2E_TMP/game.err")"
    E2E_WINDOW=$(xdotool search --onlyvisible --class '^Dravmoor$' | head -n 1)
    e2e_wait_maximised || e2e_fail "the window does not cover the screen: $(e2e_window_geometry)"
    sleep 0.5
}
quit_game() {
    e2e_click $((124 + 79 + 29)) $((86 + 79 + 12))
    e2e_wait_for 10 bash -c "! kill -0 $E2E_GAME_PID" || e2e_fail "Quit did not end the game"
}

start_from_menu
e2e_screenshot package-title-screen
# The title screen: black around the panels, the grey command panel, the blue sea of the map.
[[ "$(e2e_pixel package-title-screen 20 20)" == "0,0,0" ]] || e2e_fail "no black background"
[[ "$(e2e_pixel package-title-screen 140 195)" == "212,208,200" ]] || e2e_fail "no command panel"
IFS=, read -r r g b <<<"$(e2e_pixel package-title-screen $((124 + 388)) $((212 + 160)))"
((b > r + 40 && b > g)) || e2e_fail "no sea on the map ($r,$g,$b)"
[[ -d "$home/.local/share/dravmoor" ]] || e2e_fail "the launcher made no data folder"

source "$(dirname "$0")/../e2e/win-as-mordi.sh"
e2e_win_as_mordi_within_three_games
e2e_screenshot package-won
xdotool type --delay 40 "New Player"
xdotool key Return
scores="$home/.local/share/dravmoor/highscr.qwe"
e2e_wait_for 10 test -s "$scores" || e2e_fail "no high-score file in the data folder"
quit_game
[[ $(tr -cd '\n' <"$scores" | wc -c) -eq 20 ]] || e2e_fail "the high-score file is not 20 lines"
grep -aq "Inhab\.  Mordi  New Player" "$scores" || e2e_fail "the win is not in $(cat -A "$scores")"
[[ ! -e "$home/highscr.qwe" && ! -e /highscr.qwe ]] || e2e_fail "a high-score file outside the data folder"
echo "the won game's row: $(grep -a "New Player" "$scores" | tr -d '\r')"

# A data folder that cannot be made: reported, and the game starts all the same.
: >"$E2E_TMP/not-a-folder"
start_from_menu XDG_DATA_HOME="$E2E_TMP/not-a-folder"
grep -q "cannot make or enter the data folder" "$E2E_TMP/game.err" ||
    e2e_fail "the launcher did not report the unusable folder: $(cat "$E2E_TMP/game.err")"
quit_game

installed=0
"${as_root[@]}" dpkg --purge dravmoor >"$E2E_TMP/dpkg.log" 2>&1 ||
    e2e_fail "removing the package failed: $(cat "$E2E_TMP/dpkg.log")"
[[ ! -e /usr/games/dravmoor && ! -e "$desktop_file" ]] || e2e_fail "files left after removal"
grep -aq "New Player" "$scores" || e2e_fail "removing the package touched the player's scores"
echo "package built, checked, installed, played, removed in $((SECONDS - started)) s"
