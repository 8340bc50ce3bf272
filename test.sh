#!/usr/bin/env bash
# Installs what the game and its tests need, builds everything and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_packages packages-build.txt packages-test.txt
build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
say "Running the tests"
cd "$ROOT/build"
ctest --output-on-failure -j "$(nproc)"
