#!/usr/bin/env bash
# Compiles the unit that embeds the recordings for every Debian architecture with clang and
# checks that each object carries the block as a data symbol of the block's size.
# Usage: recordings-assemble.sh <clang> <RecordingsBlock.cpp>
set -euo pipefail
clang=$1
unit=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

head -c 4099 /dev/urandom >"$work/block.pcm"
failed=0
for target in x86_64-linux-gnu aarch64-linux-gnu arm-linux-gnueabi armv7-linux-gnueabihf \
    i686-linux-gnu mips64el-linux-gnuabi64 mipsel-linux-gnu powerpc64le-linux-gnu \
    s390x-linux-gnu riscv64-linux-gnu; do
    object="$work/$target.o"
    if ! "$clang" --target="$target" -x c++ -c "$unit" -o "$object" \
        -DDRAVMOOR_RECORDINGS_BLOCK="\"$work/block.pcm\""; then
        echo "FAIL: $target: does not assemble" >&2
        failed=1
        continue
    fi
    symbol=$(readelf -sW "$object" | awk '$8 == "dravmoor_recordings_block" {print $3, $4}')
    if [[ "$symbol" != "4099 OBJECT" ]]; then
        echo "FAIL: $target: dravmoor_recordings_block is '$symbol', not a 4099-byte object" >&2
        failed=1
        continue
    fi
    echo "$target: assembles, block of 4099 bytes"
done
exit "$failed"
