#!/usr/bin/env bash
# Builds the Debian package twice from the committed tree, in two folders of different names
# and depths, with a different time zone, locale, umask and number of cores, and the same
# SOURCE_DATE_EPOCH (dpkg-buildpackage takes it from debian/changelog), then compares the
# packages byte for byte. On a difference it names the files that differ. The tests are left
# out of both builds (nocheck): they do not go into the package.
# Usage: scripts/reproducible-check.sh [work folder]   (default: build/reproducible-check)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-$ROOT/build/reproducible-check}
jobs=${DRAVMOOR_BUILD_JOBS:-6}

fail() {
    echo "reproducible-check: $*" >&2
    exit 1
}
git -C "$ROOT" rev-parse --verify -q HEAD >/dev/null || fail "$ROOT is not a git clone"
command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage not found: install dpkg-dev"
epoch=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Timestamp)
version=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
architecture=$(dpkg --print-architecture)
# dpkg-deb brings file times down to SOURCE_DATE_EPOCH, never up: files built before the
# changelog's date keep their own times, and two builds then differ.
(($(date +%s) >= epoch)) || fail "the latest debian/changelog entry is dated in the future"

rm -rf "$work"
# build <folder> <cores> <environment settings...>: one build of the package in <folder>.
build() {
    local folder=$1 cores=$2 started=$SECONDS
    shift 2
    mkdir -p "$folder"
    git -C "$ROOT" archive --format=tar --prefix=src/ HEAD | tar -xf - -C "$folder"
    (cd "$folder/src" && env "$@" DEB_BUILD_OPTIONS="nocheck parallel=$cores" DEB_BUILD_PROFILES=nocheck \
        dpkg-buildpackage -us -uc -b >../build.log 2>&1) ||
        fail "the build in $folder failed; its log is $folder/build.log"
    echo "reproducible-check: built in $folder in $((SECONDS - started)) s"
}
build "$work/first" "$jobs" TZ=UTC LC_ALL=C.UTF-8
(umask 0002 && build "$work/second/a-longer-folder-name" "$(((jobs + 1) / 2))" TZ=Pacific/Kiritimati LC_ALL=C)

different=0
for package in dravmoor dravmoor-dbgsym; do
    name=${package}_${version}_${architecture}.deb
    one=$work/first/$name
    two=$work/second/a-longer-folder-name/$name
    [[ -f $one && -f $two ]] || fail "$name was not built twice"
    if cmp -s "$one" "$two"; then
        echo "reproducible-check: $name is the same in both builds: $(sha256sum <"$one" | cut -d' ' -f1)"
        continue
    fi
    different=1
    echo "reproducible-check: $name differs between the builds" >&2
    for deb in "$one" "$two"; do
        mkdir -p "$deb.contents/DEBIAN"
        dpkg-deb -x "$deb" "$deb.contents"
        dpkg-deb -e "$deb" "$deb.contents/DEBIAN"
        dpkg-deb -c "$deb" >"$deb.listing"
    done
    diff "$one.listing" "$two.listing" >&2 || true
    diff -rq --no-dereference "$one.contents" "$two.contents" >&2 || true
done
((different == 0)) || fail "the two builds differ (SOURCE_DATE_EPOCH=$epoch)"
echo "reproducible-check: SOURCE_DATE_EPOCH=$epoch; both packages are byte for byte the same"
