#pragma once

#include "sound/Recordings.h"

#include <cstdint>
#include <span>
#include <vector>

// Sample i of channel ch of an embedded recording, as -1..1.
inline double SampleOf(const Recording& r, std::span<const std::uint8_t> pcm, std::int64_t i,
                       int ch) {
    const auto at = static_cast<std::size_t>(i * r.Channels + ch);
    if (r.Bits == 8) return (pcm[at] - 128) / 128.0;
    const auto v = static_cast<std::int16_t>(pcm[2 * at] | (pcm[2 * at + 1] << 8));
    return v / 32768.0;
}

// Every sample of an embedded recording, interleaved as stored.
inline std::vector<double> SamplesOf(const Recording& r) {
    const std::span<const std::uint8_t> pcm = RecordingData(r.Number);
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(r.Frames() * r.Channels));
    for (std::int64_t i = 0; i < r.Frames(); ++i)
        for (int ch = 0; ch < r.Channels; ++ch) samples.push_back(SampleOf(r, pcm, i, ch));
    return samples;
}
