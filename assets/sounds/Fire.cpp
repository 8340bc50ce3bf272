#include "Sounds.h"

// A burning warehouse: the roar of the flames, cut below 80 Hz so that it does not read as
// wind, under a dense crackle of bursting wood and the odd deeper pop.

namespace synth {

Take Fire(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    const double length = take.Time(take.Frames());
    Noise noise(71);
    Biquad roarLow1 = LowPass(rate, 520, 0.7);
    Biquad roarLow2 = LowPass(rate, 620, 0.7);
    Biquad roarCut1 = HighPass(rate, 110, 0.707);
    Biquad roarCut2 = HighPass(rate, 110, 0.707);
    Biquad flames = BandPass(rate, 1100, 0.8);
    Drift gusts(72, rate, 2.5);
    Drift flicker(73, rate, 11);
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i);
        const double w = noise.White();
        const double swell = 0.8 + 0.2 * gusts.Next();
        double x = 1.2 * roarCut2(roarCut1(roarLow2(roarLow1(w)))) * swell;
        x += 0.12 * flames(w) * (0.6 + 0.4 * flicker.Next()) * swell;
        take.At(i, 0) = x * Window(t, length, 0.25, 0.1);
    }
    // Crackles, dense and uneven: a sharp snap followed by a few small ones, some 40 a second.
    Noise crackles(74);
    for (double t = 0.04; t < length - 0.1; t += -std::log(1 - crackles.Uniform()) / 30) {
        const int sparks = 1 + crackles.Below(3);
        double at = t;
        for (int s = 0; s < sparks; ++s) {
            Biquad snap = HighPass(rate, crackles.Range(1500, 3200));
            const double level = (s == 0 ? 1.0 : 0.55) * crackles.Range(0.4, 1.0) * 3.8;
            const double ring = crackles.Range(0.0008, 0.0025);
            const auto first = static_cast<std::int64_t>(at * rate);
            for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.012 * rate); ++i)
                take.Add(first + i, 0, level * snap(crackles.White()) * Decay(i / rate, ring));
            at += crackles.Range(0.006, 0.03);
        }
    }
    // Pops: wood bursting, lower and rounder than the crackles.
    Noise pops(75);
    for (double t = 0.3; t < length - 0.2; t += pops.Range(0.25, 0.7)) {
        Biquad body = BandPass(rate, pops.Range(500, 1100), 2.5);
        const double level = pops.Range(0.5, 1.0);
        const auto first = static_cast<std::int64_t>(t * rate);
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.04 * rate); ++i)
            take.Add(first + i, 0,
                     level * 1.3 * body(pops.White()) * Strike(i / rate, 0.0005, 0.008));
    }
    Normalise(take, 0.95);
    FadeOut(take, 0.3);
    return take;
}

} // namespace synth
