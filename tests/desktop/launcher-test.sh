#!/usr/bin/env bash
# The launcher that the desktop entry runs, next to a stand-in game that records the folder it
# was started in and what the launcher said on stderr.
# Usage: launcher-test.sh <dravmoor-launcher>
set -euo pipefail
launcher=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/home" "$work/start"
cp "$launcher" "$work/bin/dravmoor-launcher"
cat >"$work/bin/dravmoor" <<'GAME'
#!/bin/sh
pwd >"$RECORD"
GAME
chmod +x "$work/bin/dravmoor"
: >"$work/a-file"
mkdir -p "$work/read-only/dravmoor"
chmod a-w "$work/read-only/dravmoor"

failed=0
# Case name | XDG_DATA_HOME ("-" for unset) | folder the game must start in | what stderr
# must hold (nothing at all when empty)
cases=(
    "data home set|$work/data|$work/data/dravmoor|"
    "data home unset|-|$work/home/.local/share/dravmoor|"
    "data home empty||$work/home/.local/share/dravmoor|"
    "folder cannot be made|$work/a-file|$work/start|cannot make or enter the data folder $work/a-file/dravmoor"
)
# Root writes anywhere, so a read-only folder only stops other users.
if [[ $(id -u) -ne 0 ]]; then
    cases+=("folder not writable|$work/read-only|$work/read-only/dravmoor|is not writable")
fi
for case in "${cases[@]}"; do
    IFS='|' read -r name data expected message <<<"$case"
    rm -f "$work/record"
    environment=(HOME="$work/home" RECORD="$work/record" PATH=/usr/bin:/bin)
    [[ "$data" != - ]] && environment+=(XDG_DATA_HOME="$data")
    (cd "$work/start" && env -i "${environment[@]}" "$work/bin/dravmoor-launcher") 2>"$work/stderr"
    started=$(cat "$work/record" 2>/dev/null || echo "(not started)")
    if [[ -n "$message" ]]; then
        grep -qF "$message" "$work/stderr" && said_right=1 || said_right=0
    else
        [[ -s "$work/stderr" ]] && said_right=0 || said_right=1
    fi
    if [[ "$started" != "$expected" ]]; then
        echo "FAIL: $name: the game started in $started, not $expected" >&2
        failed=1
    elif ((!said_right)); then
        echo "FAIL: $name: stderr was '$(cat "$work/stderr")'" >&2
        failed=1
    else
        echo "$name: started in $started"
    fi
done
exit "$failed"
