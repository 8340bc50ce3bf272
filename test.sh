#!/usr/bin/env bash
# Installs what the game and its tests need, builds everything and runs every test: once in
# a release build, then the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer; last, the release build with clang, so that both compilers keep
# building it without a warning.
source "$(dirname "$0")/scripts/common.sh"
install_packages packages-build.txt packages-test.txt
checks=(-DBUILD_TESTING=ON -DDRAVMOOR_WARNINGS_AS_ERRORS=ON)

build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release "${checks[@]}"
say "Running the tests"
(cd "$ROOT/build" && ctest --output-on-failure -j "$(nproc)")

build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DDRAVMOOR_SANITIZE=ON "${checks[@]}"
say "Running the tests under the sanitizers"
(cd "$ROOT/build-sanitize" && ctest --output-on-failure -j "$(nproc)" -E '^e2e_')

build "$ROOT/build-clang" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ "${checks[@]}"
