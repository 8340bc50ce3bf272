#include "sound/Recordings.h"

// The synthesised recordings, assembled straight into the program's read-only data. The block
// holds them back to back in catalogue order; its path comes from the build.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl dravmoor_recordings_block\n"
    ".type dravmoor_recordings_block, @object\n"
    "dravmoor_recordings_block:\n"
    ".incbin \"" DRAVMOOR_RECORDINGS_BLOCK "\"\n"
    ".globl dravmoor_recordings_block_end\n"
    "dravmoor_recordings_block_end:\n"
    ".byte 0\n"
    ".popsection\n");

extern "C" const std::uint8_t dravmoor_recordings_block[];
extern "C" const std::uint8_t dravmoor_recordings_block_end[];

std::span<const std::uint8_t> RecordingData(int number) {
    if (number < 0 || number >= RecordingCount) return {};
    const auto embedded =
        static_cast<std::size_t>(dravmoor_recordings_block_end - dravmoor_recordings_block);
    const Recording& r = Recordings[static_cast<std::size_t>(number)];
    const std::size_t offset = RecordingOffset(number);
    if (offset + r.Bytes() > embedded) return {};
    return {dravmoor_recordings_block + offset, r.Bytes()};
}
