#pragma once

// Small signal-processing kit for the recording synthesiser: a seeded noise source, filters,
// oscillators and envelopes. Everything is deterministic so that every build produces the
// same recordings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2 * Pi;

// xorshift64*: fast, and its sequence is fixed by the seed on every platform.
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        if (state == 0) state = 1;
    }
    std::uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ull;
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double White() { return Uniform() * 2 - 1; }
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    int Below(int n) { return static_cast<int>(Uniform() * n); }
    bool Chance(double p) { return Uniform() < p; }

private:
    std::uint64_t state;
};

// Random values that drift smoothly: a new target every period, approached by a one-pole.
class Drift {
public:
    Drift(std::uint64_t seed, double rate, double changesPerSecond)
        : noise(seed), step(1.0 / std::max(1.0, rate / changesPerSecond)),
          smoothing(1 - std::exp(-TwoPi * changesPerSecond / rate)) {}
    // Returns a value in about [-1, 1].
    double Next() {
        phase += step;
        if (phase >= 1) {
            phase -= 1;
            target = noise.White();
        }
        value += smoothing * (target - value);
        return value;
    }

private:
    Noise noise;
    double step;
    double smoothing;
    double phase = 1;
    double target = 0;
    double value = 0;
};

// Two-pole filters after the usual audio-equaliser formulas.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Kind kind, double rate, double frequency, double q) { Set(kind, rate, frequency, q); }

    void Set(Kind kind, double rate, double frequency, double q) {
        frequency = std::clamp(frequency, 10.0, rate * 0.49);
        const double w = TwoPi * frequency / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        double n0 = 0, n1 = 0, n2 = 0;
        switch (kind) {
        case Kind::LowPass:
            n0 = (1 - c) / 2, n1 = 1 - c, n2 = (1 - c) / 2;
            break;
        case Kind::HighPass:
            n0 = (1 + c) / 2, n1 = -(1 + c), n2 = (1 + c) / 2;
            break;
        case Kind::BandPass: // peak gain 1
            n0 = alpha, n1 = 0, n2 = -alpha;
            break;
        }
        const double d0 = 1 + alpha;
        b0 = n0 / d0, b1 = n1 / d0, b2 = n2 / d0;
        a1 = -2 * c / d0, a2 = (1 - alpha) / d0;
    }

    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

inline Biquad LowPass(double rate, double f, double q = 0.707) {
    return {Biquad::Kind::LowPass, rate, f, q};
}
inline Biquad HighPass(double rate, double f, double q = 0.707) {
    return {Biquad::Kind::HighPass, rate, f, q};
}
inline Biquad BandPass(double rate, double f, double q) {
    return {Biquad::Kind::BandPass, rate, f, q};
}

// One-pole low-pass, cheap enough to retune every sample.
class Smooth {
public:
    double operator()(double x, double rate, double frequency) {
        const double a = 1 - std::exp(-TwoPi * frequency / rate);
        y += a * (x - y);
        return y;
    }

private:
    double y = 0;
};

// A struck resonance: a decaying sine, the building block of every metal and wood sound.
struct Mode {
    double frequency;
    double amplitude;
    double decay; // seconds to fall to 1/e
};

inline double Modes(const std::vector<Mode>& modes, double t) {
    if (t < 0) return 0;
    double sum = 0;
    for (const Mode& m : modes)
        sum += m.amplitude * std::exp(-t / m.decay) * std::sin(TwoPi * m.frequency * t);
    return sum;
}

inline double Decay(double t, double seconds) {
    return t < 0 ? 0 : std::exp(-t / seconds);
}

// Linear attack then exponential decay.
inline double Strike(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Smooth rise over `rise`, hold, smooth fall over `fall`, zero outside [0, length].
inline double Window(double t, double length, double rise, double fall) {
    if (t <= 0 || t >= length) return 0;
    double g = 1;
    if (t < rise) g = 0.5 - 0.5 * std::cos(Pi * t / rise);
    if (t > length - fall) g = std::min(g, 0.5 - 0.5 * std::cos(Pi * (length - t) / fall));
    return g;
}

// Band-limited step correction for oscillators with jumps.
inline double PolyBlep(double phase, double increment) {
    if (phase < increment) {
        const double x = phase / increment;
        return x + x - x * x - 1;
    }
    if (phase > 1 - increment) {
        const double x = (phase - 1) / increment;
        return x * x + x + x + 1;
    }
    return 0;
}

// Sawtooth and pulse oscillators without the worst of the aliasing.
class Oscillator {
public:
    double Saw(double frequency, double rate) {
        const double inc = frequency / rate;
        double value = 2 * phase - 1 - PolyBlep(phase, inc);
        Advance(inc);
        return value;
    }
    double Pulse(double frequency, double rate, double width) {
        const double inc = frequency / rate;
        double value = phase < width ? 1.0 : -1.0;
        value += PolyBlep(phase, inc);
        double shifted = phase - width;
        if (shifted < 0) shifted += 1;
        value -= PolyBlep(shifted, inc);
        Advance(inc);
        return value;
    }
    double Sine(double frequency, double rate) {
        const double value = std::sin(TwoPi * phase);
        Advance(frequency / rate);
        return value;
    }
    double Phase() const { return phase; }

private:
    void Advance(double inc) {
        phase += inc;
        phase -= std::floor(phase);
    }
    double phase = 0;
};

// A small room: parallel damped combs into series all-passes. `spread` detunes the delay
// lengths so that left and right hear different reflections.
class Reverb {
public:
    Reverb(double rate, double size, double damping, int spread) : damping(damping) {
        static constexpr int CombLengths[] = {1116, 1188, 1277, 1356};
        static constexpr int AllPassLengths[] = {556, 441};
        const double scale = rate / 44100.0 * size;
        for (int length : CombLengths)
            combs.push_back(Line(static_cast<std::size_t>((length + spread) * scale)));
        for (int length : AllPassLengths)
            allPasses.push_back(
                Line(static_cast<std::size_t>((length + spread) * scale * 0.5 + 1)));
    }
    double operator()(double x, double feedback) {
        double out = 0;
        for (Line& comb : combs) {
            const double delayed = comb.Read();
            comb.filtered = delayed * (1 - damping) + comb.filtered * damping;
            comb.Write(x + comb.filtered * feedback);
            out += delayed;
        }
        for (Line& pass : allPasses) {
            const double delayed = pass.Read();
            pass.Write(out + delayed * 0.5);
            out = delayed - out;
        }
        return out * 0.25;
    }

private:
    struct Line {
        explicit Line(std::size_t length) : buffer(std::max<std::size_t>(length, 1), 0.0) {}
        double Read() const { return buffer[position]; }
        void Write(double x) {
            buffer[position] = x;
            position = (position + 1) % buffer.size();
        }
        std::vector<double> buffer;
        std::size_t position = 0;
        double filtered = 0;
    };
    double damping;
    std::vector<Line> combs;
    std::vector<Line> allPasses;
};

inline double SoftClip(double x) {
    return std::tanh(x);
}

// A mono or stereo take at one sample rate, as floating point in [-1, 1].
struct Take {
    Take(int rate, int channels, std::int64_t frames)
        : rate(rate), channels(channels),
          samples(static_cast<std::size_t>(frames * channels), 0.0) {}
    int rate;
    int channels;
    std::vector<double> samples;

    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    double Time(std::int64_t frame) const { return static_cast<double>(frame) / rate; }
    double& At(std::int64_t frame, int channel) {
        return samples[static_cast<std::size_t>(frame * channels + channel)];
    }
    // Mixes x into every channel (mono) or into one side.
    void Add(std::int64_t frame, double x) {
        for (int c = 0; c < channels; ++c) At(frame, c) += x;
    }
    void Add(std::int64_t frame, int channel, double x) {
        if (frame >= 0 && frame < Frames()) At(frame, channel) += x;
    }
};

// Scales the take so that its loudest sample reaches `peak`.
inline void Normalise(Take& take, double peak) {
    double highest = 0;
    for (double s : take.samples) highest = std::max(highest, std::abs(s));
    if (highest > 0)
        for (double& s : take.samples) s *= peak / highest;
}

// Scales the take so that its peak reaches `drive`, then rounds the peaks off: the louder
// the drive, the more the sound is compressed and thickened.
inline void Saturate(Take& take, double drive) {
    Normalise(take, drive);
    for (double& s : take.samples) s = SoftClip(s);
}

// Fades the last `seconds` to exact silence, so that a sound never ends on a click.
inline void FadeOut(Take& take, double seconds) {
    const std::int64_t frames = take.Frames();
    const std::int64_t length = std::min<std::int64_t>(frames, std::llround(seconds * take.rate));
    for (std::int64_t i = 0; i < length; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(length);
        for (int c = 0; c < take.channels; ++c) take.At(frames - 1 - i, c) *= g * g;
    }
}

} // namespace synth
