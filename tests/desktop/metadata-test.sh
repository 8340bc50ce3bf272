#!/usr/bin/env bash
# The desktop entry, the metainfo built from its template and the Debian changelog agree:
# both validators accept the files, the menu and the software centre find the game by the
# same keywords, and the release the metainfo names is the changelog's latest, with its date.
# Usage: metadata-test.sh <source folder> <desktop build folder> <project version>
set -euo pipefail
source_dir=$1
build_dir=$2
project_version=$3
entry=$source_dir/desktop/org.example.Dravmoor.desktop
metainfo=$build_dir/org.example.Dravmoor.metainfo.xml
changelog=$source_dir/debian/changelog

failed=0
check() {
    local what=$1 got=$2 wanted=$3
    if [[ "$got" != "$wanted" ]]; then
        echo "FAIL: $what: '$got', wanted '$wanted'"
        failed=1
    fi
}

"$(dirname "$0")/validate-desktop-entry.sh" "$entry" || failed=1
appstreamcli validate --no-net --pedantic "$metainfo" || failed=1

entry_keywords=$(sed -n 's/^Keywords=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort | paste -sd ' ')
metainfo_keywords=$(sed -n 's/.*<keyword>\(.*\)<\/keyword>.*/\1/p' "$metainfo" | sort | paste -sd ' ')
check "the metainfo's keywords" "$metainfo_keywords" "$entry_keywords"
check "the desktop entry's SingleMainWindow" "$(sed -n 's/^SingleMainWindow=//p' "$entry")" true

release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
changelog_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
check "the metainfo's latest release" "$release" "$changelog_version $changelog_date"
check "the project's version" "$project_version" "$changelog_version"
exit "$failed"
