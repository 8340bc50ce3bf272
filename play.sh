#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
source "$(dirname "$0")/scripts/common.sh"
install_packages packages-build.txt
build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF --target dravmoor
say "Starting Dravmoor"
exec "$ROOT/build/gui/dravmoor"
