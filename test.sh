#!/usr/bin/env bash
# Installs what the game and its tests need, builds everything and runs every test: once in
# a release build, then the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
source "$(dirname "$0")/scripts/common.sh"
install_packages packages-build.txt packages-test.txt

build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVMOOR_TESTS=ON
say "Running the tests"
(cd "$ROOT/build" && ctest --output-on-failure -j "$(nproc)")

build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DDRAVMOOR_SANITIZE=ON -DDRAVMOOR_TESTS=ON
say "Running the tests under the sanitizers"
(cd "$ROOT/build-sanitize" && ctest --output-on-failure -j "$(nproc)" -E '^e2e_')
