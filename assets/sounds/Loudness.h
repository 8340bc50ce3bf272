#pragma once

// Integrated loudness after EBU R128 (ITU-R BS.1770): K-weighting, mean square in 400 ms
// blocks overlapping by three quarters, an absolute gate at -70 LUFS and a relative gate
// 10 LU below the ungated level. The build measures every recording with it and the tests
// measure the embedded recordings with it again.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace loudness {

// The two K-weighting stages for any sample rate: a high shelf of +4 dB above about 1.7 kHz
// (the head) and a high-pass at about 38 Hz.
class KWeighting {
public:
    explicit KWeighting(double rate) {
        constexpr double Pi = 3.14159265358979323846;
        {
            constexpr double F0 = 1681.974450955533;
            constexpr double GainDb = 3.999843853973347;
            constexpr double Q = 0.7071752369554196;
            const double k = std::tan(Pi * F0 / rate);
            const double vh = std::pow(10.0, GainDb / 20);
            const double vb = std::pow(vh, 0.4996667741545416);
            const double a0 = 1 + k / Q + k * k;
            shelf = {(vh + vb * k / Q + k * k) / a0, 2 * (k * k - vh) / a0,
                     (vh - vb * k / Q + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / Q + k * k) / a0};
        }
        {
            constexpr double F0 = 38.13547087602444;
            constexpr double Q = 0.5003270373238773;
            const double k = std::tan(Pi * F0 / rate);
            const double a0 = 1 + k / Q + k * k;
            highPass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
        }
    }
    double operator()(double x) { return highPass(shelf(x)); }

private:
    struct Stage {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
        double operator()(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    Stage shelf;
    Stage highPass;
};

inline constexpr double Silence = -std::numeric_limits<double>::infinity();

inline double ToLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : Silence;
}

// Integrated loudness in LUFS of interleaved samples (full scale 1.0) with `channels`
// channels, each weighted 1 (mono or left and right). A recording shorter than one block is
// measured as one block of its own length. Silence gives -infinity.
inline double Integrated(const std::vector<double>& samples, int channels, double rate) {
    if (channels < 1 || rate <= 0) return Silence;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0) return Silence;
    // K-weighted power of every frame, summed over the channels.
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        KWeighting weight(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = weight(
                samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
            power[i] += y * y;
        }
    }
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
    const auto block = std::min(frames, static_cast<std::size_t>(std::lround(0.4 * rate)));
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += hop)
        blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (ToLufs(z) > gate) sum += z, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0) return Silence;
    return ToLufs(gatedMean(ToLufs(ungated) - 10.0));
}

} // namespace loudness
