#!/usr/bin/env bash
# A build dependency that is missing stops the configuration with the Debian package that
# provides it. Each case hides one of them from CMake's search.
# Usage: build-dependency-test.sh <source folder> <cmake>
set -euo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# find_package name | the Debian package the error must name
cases=(
    "Qt6|qt6-base-dev"
    "OpenAL|libopenal-dev"
    "GTest|libgtest-dev"
    "benchmark|libbenchmark-dev"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name package <<<"$case"
    if "$cmake" -S "$source_dir" -B "$work/$name" -DBUILD_TESTING=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_"$name"=ON >"$work/$name.log" 2>&1; then
        echo "FAIL: without $name the configuration succeeds"
        failed=1
    elif ! grep -q "not found: install $package" <(tr -s ' \n' ' ' <"$work/$name.log"); then
        echo "FAIL: without $name the error does not name $package:"
        grep -A3 'CMake Error' "$work/$name.log" || tail -5 "$work/$name.log"
        failed=1
    else
        echo "without $name: $(grep -o "[^:]* not found: install $package" "$work/$name.log")"
    fi
done
exit "$failed"
