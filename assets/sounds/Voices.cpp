/*
 * Three cries come from one synthesiser, Voice, and differ only in the Cry each function hands it:
 * a few levels and three curves over time for pitch, vowel and loudness. For each sample the pitch
 * curve advances a phase, the phase gives the air flow, and the slope of that flow plus filtered
 * noise passes through four resonators tuned by the vowel curve. Phase, previous flow and
 * resonators carry their state from one sample to the next, so the samples must be computed in
 * order.
 */
#include "Sounds.h"

#include <array>
#include <utility>

// Human cries, made the way a throat makes them: pulses of air from the vocal folds shaped by
// the resonances of the mouth (formants), with breath noise and the roughness of a strained
// voice.

namespace synth {
namespace {

// Centre frequencies and bandwidths in Hz, paired by index. Voice runs the first three one after
// another and the fourth beside them, so the order counts.
struct Vowel {
    std::array<double, 4> frequency;
    std::array<double, 4> bandwidth;
};

constexpr Vowel A{{730, 1090, 2440, 3400}, {90, 110, 160, 250}};
constexpr Vowel O{{570, 840, 2410, 3300}, {80, 100, 150, 250}};
constexpr Vowel U{{320, 870, 2240, 3300}, {70, 100, 150, 250}};
constexpr Vowel Schwa{{520, 1480, 2500, 3400}, {90, 120, 160, 250}};

// With u = 0 the result is a, with u = 1 it is b; halfway from A to Schwa the first formant is 625
// Hz. Values of u outside 0..1 would extrapolate.
Vowel Blend(const Vowel& a, const Vowel& b, double u) {
    Vowel v{};
    for (std::size_t i = 0; i < 4; ++i) {
        v.frequency[i] = a.frequency[i] + (b.frequency[i] - a.frequency[i]) * u;
        v.bandwidth[i] = a.bandwidth[i] + (b.bandwidth[i] - a.bandwidth[i]) * u;
    }
    return v;
}

// A point on a curve, in seconds from the start of the take. Keys must be sorted by time; two keys
// at the same time make a step and cause no division by zero, because the span between them is
// never selected.
template <typename T> struct Key {
    double time;
    T value;
};

// Linear between keys and constant outside them; the list must not be empty. In the pitch of
// ShortDyingCry, t = 0.125 lies halfway between 390 Hz at 0.05 and 350 Hz at 0.2 and gives 370 Hz.
double Follow(const std::vector<Key<double>>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const double u = (t - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * u;
        }
    return keys.back().value;
}

Vowel Follow(const std::vector<Key<Vowel>>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time)
            return Blend(keys[i - 1].value, keys[i].value,
                         (t - keys[i - 1].time) / (keys[i].time - keys[i - 1].time));
    return keys.back().value;
}

// A formant: a two-pole resonator with unit gain at zero frequency.
class Resonator {
public:
    // The coefficients are worked out anew on each call so that a formant can glide while y1 and
    // y2 carry on. A positive bandwidth keeps the poles inside the unit circle, so the ringing
    // dies away. Each formant needs its own object, called once per sample.
    double operator()(double x, double rate, double frequency, double bandwidth) {
        const double c = -std::exp(-TwoPi * bandwidth / rate);
        const double b = 2 * std::exp(-Pi * bandwidth / rate) * std::cos(TwoPi * frequency / rate);
        const double a = 1 - b - c;
        const double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double y1 = 0, y2 = 0;
};

struct Cry {
    // Voice also takes seed + 1 for the pitch jitter, so the seeds of two cries should be at least
    // two apart.
    std::uint64_t seed;
    double onset;        // seconds of voiceless breath before the voice
    double formantScale; // 1 for a man's throat, higher for a smaller one
    double breath;       // level of the noise in the voice
    double roughness;    // alternate pulses weakened: a strained, cracking voice
    double growl;        // depth of a slow flutter of the voice
    std::vector<Key<double>> pitch;
    std::vector<Key<Vowel>> vowel;
    std::vector<Key<double>> loudness;
};

// The flow of air through the vocal folds over one period (rise, fall, closed).
double GlottalFlow(double phase) {
    // Both branches meet at 1 when the phase is 0.42, and the flow is back at 0 from 0.58 on. The
    // fall is much shorter than the rise, and that steep closing gives the voice its bright edge.
    constexpr double Opening = 0.42;
    constexpr double Closing = 0.16;
    if (phase < Opening) return 0.5 * (1 - std::cos(Pi * phase / Opening));
    if (phase < Opening + Closing) return std::cos(0.5 * Pi * (phase - Opening) / Closing);
    return 0;
}

// Writes channel 0 only, so the recording is expected to be mono.
Take Voice(const Recording& r, const Cry& cry) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(cry.seed);
    Drift jitter(cry.seed + 1, rate, 30);
    std::array<Resonator, 4> formants;
    Biquad air = HighPass(rate, 300);
    double phase = 0;
    double previous = 0;
    double pulseLevel = 1;
    int pulse = 0;
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i);
        const double f0 = Follow(cry.pitch, t) * (1 + 0.025 * jitter.Next());
        phase += f0 / rate;
        // One subtraction is enough while the pitch stays below the sample rate, and keeping the
        // remainder holds the average pitch exact. The pulse level changes here, where the flow is
        // near zero, so the change makes no click.
        if (phase >= 1) {
            phase -= 1;
            ++pulse;
            // Weakening each odd pulse doubles the period and lets a tone an octave lower through.
            // With a roughness of 0.45 the odd pulses have 0.47 to 0.55 of full level, the even
            // ones 0.85 to 1.
            pulseLevel = (pulse % 2 ? 1 - cry.roughness : 1.0) * noise.Range(0.85, 1.0);
        }
        const double flow = GlottalFlow(phase) * pulseLevel;
        // The resonators are driven by the slope of the flow. Multiplying the difference by the
        // rate keeps its level independent of the sample rate.
        const double voiced = (flow - previous) * rate / 400;
        previous = flow;
        const double voicing = t < cry.onset ? 0 : std::min(1.0, (t - cry.onset) / 0.015);
        // The noise swells with each opening of the folds, by a factor between 0.4 and 1.4, and so
        // blends with the voice instead of lying over it as a steady hiss.
        const double breath = air(noise.White()) * cry.breath * (0.4 + flow);
        const double flutter = 1 - cry.growl * (0.5 + 0.5 * std::sin(TwoPi * 33 * t));
        double x =
            voicing * voiced * flutter + breath + (t < cry.onset ? 0.3 * air(noise.White()) : 0);
        const Vowel v = Follow(cry.vowel, t);
        double y = 0;
        // Cascade the first formants; the highest runs in parallel for brightness.
        double cascade = x;
        for (std::size_t k = 0; k < 3; ++k)
            cascade = formants[k](cascade, rate, v.frequency[k] * cry.formantScale, v.bandwidth[k]);
        // The cap keeps the highest formant below half the sample rate when formantScale pushes it
        // up: at 8000 Hz, 3400 * 1.16 = 3944 would be held at 3600.
        y = cascade + 0.2 * formants[3](x, rate,
                                        std::min(v.frequency[3] * cry.formantScale, rate * 0.45),
                                        v.bandwidth[3]);
        take.At(i, 0) = y * Follow(cry.loudness, t);
    }
    // Saturation changes the peak, so normalising comes after it; the fade comes last so that the
    // end stays quiet.
    Saturate(take, 1.4);
    Normalise(take, 0.93);
    FadeOut(take, 0.03);
    return take;
}

} // namespace

Take ShortDyingCry(const Recording& r) {
    return Voice(r, {141,
                     0.0,
                     1.16,
                     0.12,
                     0.25,
                     0.0,
                     {{0, 330}, {0.05, 390}, {0.2, 350}, {0.35, 250}, {0.47, 170}},
                     {{0, A}, {0.3, A}, {0.47, Schwa}},
                     {{0, 0}, {0.03, 1}, {0.25, 0.9}, {0.4, 0.3}, {0.47, 0}}});
}

Take LongDyingCry(const Recording& r) {
    return Voice(r, {151,
                     0.0,
                     1.0,
                     0.22,
                     0.45,
                     0.35,
                     {{0, 150}, {0.1, 215}, {0.25, 195}, {0.45, 115}, {0.59, 80}},
                     {{0, U}, {0.14, A}, {0.36, A}, {0.52, O}},
                     {{0, 0}, {0.05, 0.7}, {0.15, 1}, {0.4, 0.8}, {0.55, 0.2}, {0.59, 0}}});
}

// The only cry with an onset: 25 ms of breath come before the voice. Its loudness curve therefore
// starts at 0.4 rather than 0, or that breath would hardly be heard.
Take CryOfPain(const Recording& r) {
    return Voice(r, {161,
                     0.025,
                     1.05,
                     0.15,
                     0.15,
                     0.0,
                     {{0, 220}, {0.06, 300}, {0.15, 325}, {0.3, 235}, {0.41, 180}},
                     {{0, Schwa}, {0.08, A}, {0.2, A}, {0.36, U}},
                     {{0, 0.4}, {0.05, 1}, {0.2, 0.85}, {0.34, 0.4}, {0.41, 0}}});
}

} // namespace synth
