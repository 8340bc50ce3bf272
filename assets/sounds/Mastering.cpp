#include "Mastering.h"

#include "Loudness.h"
#include "Mix.h"

#include <deque>

namespace synth {
namespace {

// A second-order high-pass well below anything audible, then the mean that is left: one-way
// pulses (an exhaust, a motor) otherwise leave the speaker cone pushed out.
void RemoveOffset(Take& take) {
    for (int c = 0; c < take.channels; ++c) {
        Biquad block = HighPass(take.rate, 18.0, 0.707);
        double sum = 0;
        for (std::int64_t i = 0; i < take.Frames(); ++i) {
            double& s = take.At(i, c);
            s = block(s);
            sum += s;
        }
        const double mean = sum / static_cast<double>(take.Frames());
        for (std::int64_t i = 0; i < take.Frames(); ++i) take.At(i, c) -= mean;
    }
}

void FadeEdges(Take& take) {
    const std::int64_t frames = take.Frames();
    const std::int64_t length =
        std::min<std::int64_t>(frames / 2, std::llround(MasterFadeInSeconds * take.rate));
    for (std::int64_t i = 0; i < length; ++i) {
        const double g = 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / length);
        for (int c = 0; c < take.channels; ++c) {
            take.At(i, c) *= g;
            take.At(frames - 1 - i, c) *= g;
        }
    }
}

void Scale(Take& take, double gain) {
    for (double& s : take.samples) s *= gain;
}

double Peak(const Take& take) {
    double peak = 0;
    for (double s : take.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Look-ahead peak limiter: the gain falls, smoothly over `ahead`, before any sample that
// would pass the ceiling, and recovers over about 60 ms after it.
void Limit(Take& take, double ceiling) {
    const std::int64_t frames = take.Frames();
    const auto ahead = std::max<std::int64_t>(1, std::llround(0.003 * take.rate));
    std::vector<double> needed(static_cast<std::size_t>(frames), 1.0);
    for (std::int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < take.channels; ++c) {
            const double a = std::abs(take.At(i, c));
            if (a > ceiling)
                needed[static_cast<std::size_t>(i)] =
                    std::min(needed[static_cast<std::size_t>(i)], ceiling / a);
        }
    // The lowest gain needed within the look-ahead, from a monotonic queue.
    std::vector<double> lowest(static_cast<std::size_t>(frames));
    std::deque<std::int64_t> window;
    for (std::int64_t i = frames - 1; i >= 0; --i) {
        while (!window.empty() && needed[static_cast<std::size_t>(window.back())] >=
                                      needed[static_cast<std::size_t>(i)])
            window.pop_back();
        window.push_back(i);
        while (window.front() > i + ahead) window.pop_front();
        lowest[static_cast<std::size_t>(i)] = needed[static_cast<std::size_t>(window.front())];
    }
    const double release = 1 - std::exp(-1.0 / (0.06 * take.rate));
    std::vector<double> held(static_cast<std::size_t>(frames));
    double g = 1;
    for (std::int64_t i = 0; i < frames; ++i) {
        g = std::min(lowest[static_cast<std::size_t>(i)], g + (1 - g) * release);
        held[static_cast<std::size_t>(i)] = g;
    }
    // Averaging over the look-ahead keeps every sample under the ceiling: each of the
    // averaged gains already allows for the loudest sample ahead of it.
    double sum = 0;
    for (std::int64_t i = 0; i < frames; ++i) {
        sum += held[static_cast<std::size_t>(i)];
        if (i > ahead) sum -= held[static_cast<std::size_t>(i - ahead - 1)];
        const double gain = sum / static_cast<double>(std::min(i, ahead) + 1);
        for (int c = 0; c < take.channels; ++c) take.At(i, c) *= gain;
    }
}

} // namespace

double MeasureLoudness(const Take& take) {
    return loudness::Integrated(take.samples, take.channels, take.rate);
}

void Master(Take& take, double targetLufs) {
    RemoveOffset(take);
    FadeEdges(take);
    for (int pass = 0; pass < 12; ++pass) {
        const double measured = MeasureLoudness(take);
        if (!std::isfinite(measured)) return;
        const double off = targetLufs - measured;
        if (std::abs(off) < 0.05 && Peak(take) <= MasterPeak) return;
        Scale(take, std::pow(10.0, off / 20));
        if (Peak(take) > MasterPeak) Limit(take, MasterPeak);
    }
}

} // namespace synth
