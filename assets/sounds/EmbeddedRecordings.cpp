/*
 * Looks up one recording's bytes inside the embedded block and returns a view of them, not a copy.
 */
#include "sound/Recordings.h"

// The block of recordings and its end, from RecordingsBlock.cpp.
extern "C" const std::uint8_t dravmoor_recordings_block[];
extern "C" const std::uint8_t dravmoor_recordings_block_end[];

std::span<const std::uint8_t> RecordingData(int number) {
    if (number < 0 || number >= RecordingCount) return {};
    const auto embedded =
        static_cast<std::size_t>(dravmoor_recordings_block_end - dravmoor_recordings_block);
    const Recording& r = Recordings[static_cast<std::size_t>(number)];
    const std::size_t offset = RecordingOffset(number);
    // An entry that would run past the block's end yields an empty span.
    if (offset + r.Bytes() > embedded) return {};
    return {dravmoor_recordings_block + offset, r.Bytes()};
}
