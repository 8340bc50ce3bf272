/*
 * Each sound is layered from short noise bursts through filters, sines that drop in pitch and
 * struck resonances, each with its own decay, added into an empty take. The two machine guns share
 * AddShot for a single round and AddReverb for the space around the burst; the cannon gets
 * discrete echoes instead. Layers and room come first, then saturation where it is used, then
 * normalising, and the fade last, since each of these steps changes the level the next one sees.
 * The random generators have fixed seeds and are consumed in order, so an added draw alters
 * whatever follows it on the same generator.
 */
#include "Sounds.h"

// The battle sounds: the cannon, the explosion, two machine-gun bursts, the reload and a hit.

namespace synth {
namespace {

// Adds delayed, darkened copies of a dry signal: the valley answering a shot.
void AddEchoes(Take& take, int channel, const std::vector<double>& dry,
               const std::vector<std::pair<double, double>>& echoes) {
    // Each echo gets a fresh filter, so none starts with the remains of another. Reading from dry
    // rather than from the take keeps echoes from being echoed again. What would fall past the end
    // is cut off by the loop condition, and dry must hold at least as many samples as the take has
    // frames.
    for (const auto& [delay, gain] : echoes) {
        Biquad dark = LowPass(take.rate, 900);
        const auto offset = static_cast<std::int64_t>(delay * take.rate);
        for (std::int64_t i = 0; i + offset < take.Frames(); ++i)
            take.Add(i + offset, channel, dark(dry[static_cast<std::size_t>(i)]) * gain);
    }
}

// The channels are averaged into a copy before anything is written, because the second loop adds
// the tail to the take itself and a later channel must not pick up the tail of an earlier one. The
// dry sound stays at full level; wet only scales what is added.
void AddReverb(Take& take, double size, double feedback, double wet, double damping) {
    std::vector<double> source(static_cast<std::size_t>(take.Frames()));
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        double sum = 0;
        for (int c = 0; c < take.channels; ++c) sum += take.At(i, c);
        source[static_cast<std::size_t>(i)] = sum / take.channels;
    }
    for (int c = 0; c < take.channels; ++c) {
        Reverb room(take.rate, size, damping, 23 * c);
        for (std::int64_t i = 0; i < take.Frames(); ++i)
            take.At(i, c) += wet * room(source[static_cast<std::size_t>(i)], feedback);
    }
}

struct GunVoice {
    double boom;   // pitch of the muzzle report, Hz
    double crack;  // level of the supersonic crack
    double body;   // level of the blast noise
    double length; // decay of the report, seconds
};

// One round: crack, report and the clack of the mechanism.
void AddShot(Take& take, double start, double level, double pan, const GunVoice& voice,
             Noise& noise) {
    // A round lasts 0.25 s, longer than the gap between rounds, so it is added to what is there
    // and not assigned. The filters and the oscillator start afresh for each round, while the
    // noise runs on from the caller and makes every round a little different.
    const auto first = static_cast<std::int64_t>(start * take.rate);
    Biquad bright = HighPass(take.rate, 1500);
    Biquad blast = LowPass(take.rate, 1400);
    Oscillator report;
    const std::vector<Mode> clack = {{2450, 0.12, 0.006}, {3930, 0.08, 0.004}, {5270, 0.06, 0.003}};
    const auto length = static_cast<std::int64_t>(0.25 * take.rate);
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / take.rate;
        const double w = noise.White();
        double x = voice.crack * bright(w) * Decay(t, 0.0025);
        x += voice.body * blast(w) * Strike(t, 0.0005, voice.length * 1.3);
        x += 0.9 * report.Sine(voice.boom * (1 + 0.6 * Decay(t, 0.008)), take.rate) *
             Strike(t, 0.0008, voice.length);
        // The mechanism follows the shot by 19 ms. Until then the time handed over is negative,
        // and Modes has to stay silent for it.
        x += Modes(clack, t - 0.019);
        x *= level;
        if (take.channels == 1) {
            take.Add(first + i, 0, x);
        } else {
            // A negative pan favours the left: -0.35 gives 1.35 on the left and 0.65 on the right.
            // The two gains add up to 2, and pan must stay within -1..1 or one side would flip its
            // sign. Any channel count other than 1 is treated as stereo.
            take.Add(first + i, 0, x * (1 - pan));
            take.Add(first + i, 1, x * (1 + pan));
        }
    }
}

} // namespace

// Needs a stereo recording, since the echoes are written to channels 0 and 1. The dry blast is
// kept in its own buffer because both sides and both sets of echoes read from it.
Take CannonShot(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    // The blast is one event heard by both ears; the rumble and the echoes differ per side.
    std::vector<double> dry(static_cast<std::size_t>(take.Frames()));
    {
        Noise noise(11);
        Biquad body;
        Oscillator boom;
        for (std::int64_t i = 0; i < take.Frames(); ++i) {
            const double t = take.Time(i) - 0.004;
            if (t < 0) continue;
            // The cutoff falls over tens of milliseconds, so renewing it every 16 samples is fine
            // enough and saves deriving the filter for each one.
            if (i % 16 == 0)
                body.Set(Biquad::Kind::LowPass, rate, 180 + 5200 * Decay(t, 0.07), 0.9);
            const double w = noise.White();
            double x = 1.3 * w * Decay(t, 0.0035);
            x += 1.6 * body(w) * Strike(t, 0.001, 0.16);
            x += 1.1 * boom.Sine(36 + 62 * Decay(t, 0.11), rate) * Strike(t, 0.002, 0.42);
            dry[static_cast<std::size_t>(i)] = x;
        }
    }
    for (int c = 0; c < take.channels; ++c) {
        // Separate seeds per side make the two rumbles unrelated, which spreads them out, while
        // the blast stays in the middle.
        Noise noise(12 + static_cast<std::uint64_t>(c));
        Biquad low1 = LowPass(rate, 150, 0.8);
        Biquad low2 = LowPass(rate, 220, 0.6);
        Drift roll(30 + static_cast<std::uint64_t>(c), rate, 9);
        for (std::int64_t i = 0; i < take.Frames(); ++i) {
            const double t = take.Time(i) - 0.004;
            const double rumble = t < 0 ? 0 : low2(low1(noise.White())) * Strike(t, 0.05, 0.75);
            // This assigns and so replaces whatever the take held; the echoes can only be added
            // after it.
            take.At(i, c) =
                dry[static_cast<std::size_t>(i)] + 5.5 * rumble * (0.8 + 0.3 * roll.Next());
        }
    }
    AddEchoes(take, 0, dry, {{0.21, 0.32}, {0.52, 0.2}, {0.93, 0.1}});
    AddEchoes(take, 1, dry, {{0.27, 0.28}, {0.61, 0.17}, {1.05, 0.08}});
    Saturate(take, 1.6);
    Normalise(take, 0.97);
    FadeOut(take, 0.25);
    return take;
}

// Built like the cannon's blast but with lower cutoffs and longer decays, and in channel 0 only.
// The same noise sample feeds blast and rumble, so the two layers move together.
Take Explosion(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(21);
    Biquad blast;
    Biquad low1 = LowPass(rate, 110, 0.9);
    Biquad low2 = LowPass(rate, 160, 0.7);
    Oscillator boom;
    Drift roll(22, rate, 6);
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i) - 0.01;
        if (t < 0) continue;
        if (i % 8 == 0) blast.Set(Biquad::Kind::LowPass, rate, 140 + 4800 * Decay(t, 0.16), 0.8);
        const double w = noise.White();
        double x = 1.7 * blast(w) * Strike(t, 0.004, 0.38);
        x += 1.3 * boom.Sine(28 + 64 * Decay(t, 0.18), rate) * Strike(t, 0.005, 0.65);
        // Two low-pass filters in series leave very little of the white noise, hence the large
        // factor.
        x += 7 * low2(low1(w)) * Strike(t, 0.08, 1.15) * (0.75 + 0.35 * roll.Next());
        take.At(i, 0) = x;
    }
    // Debris falling back: clicks and clatters, thinning out.
    Noise debris(23);
    // The gap grows with time: at 0.3 s the factor is 1.6 and pieces follow after 16 to 80 ms, at
    // 2.5 s it is 6 and they follow after 60 to 300 ms. The same generator supplies gaps, tones
    // and the noise of the pieces, so changing the length of a piece also moves all later ones.
    for (double t = 0.3; t < 3.0; t += debris.Range(0.01, 0.05) * (1 + 2 * t)) {
        Biquad tone = BandPass(rate, debris.Range(700, 3200), debris.Range(3, 8));
        const double level = 0.5 * debris.Range(0.3, 1.0) * Decay(t - 0.3, 1.0);
        const double ring = debris.Range(0.004, 0.02);
        const auto first = static_cast<std::int64_t>(t * rate);
        // The 80 ms are four times the longest ring of 20 ms, so a piece has largely died away
        // when it is cut.
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.08 * rate); ++i)
            take.Add(first + i, 0, level * tone(debris.White()) * Decay(i / rate, ring));
    }
    Saturate(take, 2.0);
    Normalise(take, 0.97);
    FadeOut(take, 0.4);
    return take;
}

Take HeavyMachineGun(const Recording& r) {
    Take take = EmptyTake(r);
    Noise noise(31);
    const GunVoice voice{105, 1.0, 0.9, 0.04};
    for (int round = 0; round < 10; ++round) {
        // Rounds come every 104 ms, the last near 0.948 s. The jitter of 3 ms must stay below the
        // lead of 12 ms, or the first round would start before the take.
        const double start = 0.012 + round * 0.104 + noise.Range(-0.003, 0.003);
        AddShot(take, start, noise.Range(0.85, 1.0), 0.18, voice, noise);
    }
    // One reverb over the finished burst lets the tails of the rounds run into each other, and it
    // costs a single pass.
    AddReverb(take, 1.6, 0.8, 0.45, 0.35);
    Saturate(take, 1.6);
    Normalise(take, 0.95);
    FadeOut(take, 0.3);
    return take;
}

Take DistantMachineGun(const Recording& r) {
    Take take = EmptyTake(r);
    Noise noise(41);
    const GunVoice voice{78, 0.55, 1.0, 0.055};
    // Two short bursts from further off, to the left.
    for (int round = 0; round < 9; ++round) {
        // Rounds 0 to 4 start from 0.02 to 0.348 s; after a pause, rounds 5 to 8 start from 0.6 to
        // 0.846 s. The jitter is added afterwards and is smaller than the lead of 20 ms.
        const double start = round < 5 ? 0.02 + round * 0.082 : 0.6 + (round - 5) * 0.082;
        AddShot(take, start + noise.Range(-0.004, 0.004), noise.Range(0.75, 1.0), -0.35, voice,
                noise);
    }
    // Spent cases ringing on the ground.
    for (int ring = 0; ring < 7; ++ring) {
        const double t0 = 0.2 + ring * 0.13 + noise.Range(0, 0.08);
        const double f = noise.Range(3600, 5400);
        // The second partial is not a whole multiple of the first, which makes the ring sound like
        // metal rather than like a note.
        const std::vector<Mode> brass = {{f, 0.05, 0.03}, {f * 2.76, 0.025, 0.015}};
        const auto first = static_cast<std::int64_t>(t0 * take.rate);
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.1 * take.rate); ++i) {
            const double x = Modes(brass, static_cast<double>(i) / take.rate);
            // The cases lean to the right, against the guns on the left. Both channels are written
            // without a check, so the recording must be stereo.
            take.Add(first + i, 0, x * 0.8);
            take.Add(first + i, 1, x * 1.2);
        }
    }
    AddReverb(take, 2.4, 0.84, 0.7, 0.5);
    Saturate(take, 1.4);
    Normalise(take, 0.95);
    FadeOut(take, 0.3);
    return take;
}

Take Reload(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(51);
    // Bolt back: a click, the slide, a clack; bolt forward: the slide and the heavy lock.
    struct Click {
        double time;
        double level;
        std::vector<Mode> modes;
        // Level of a 170 Hz knock under the metal; zero for the first light click, highest for the
        // final lock.
        double thump;
    };
    const std::vector<Click> clicks = {
        {0.03, 0.6, {{2850, 0.5, 0.008}, {4120, 0.35, 0.005}, {5650, 0.2, 0.003}}, 0},
        {0.19,
         0.9,
         {{930, 0.4, 0.02}, {1720, 0.45, 0.015}, {2960, 0.35, 0.01}, {4380, 0.2, 0.006}},
         0.3},
        {0.41,
         1.0,
         {{780, 0.45, 0.03}, {1490, 0.4, 0.02}, {2610, 0.35, 0.012}, {3870, 0.25, 0.008}},
         0.7},
    };
    for (const Click& click : clicks) {
        const auto first = static_cast<std::int64_t>(click.time * rate);
        Biquad snap = HighPass(rate, 2000);
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.12 * rate); ++i) {
            const double t = static_cast<double>(i) / rate;
            double x = Modes(click.modes, t) + 0.5 * snap(noise.White()) * Decay(t, 0.002);
            x += click.thump * std::sin(TwoPi * 170 * t) * Strike(t, 0.001, 0.025);
            take.Add(first + i, 0, click.level * x);
        }
    }
    // Start and end of each slide in seconds, fitted between the clicks: the first runs from just
    // after the click at 0.03 to just before the clack at 0.19, the second ends just before the
    // lock at 0.41. Moving a click means moving its slide as well.
    const std::vector<std::pair<double, double>> slides = {{0.05, 0.17}, {0.31, 0.4}};
    for (const auto& [from, to] : slides) {
        Biquad scrape = BandPass(rate, 2600, 1.5);
        for (auto i = static_cast<std::int64_t>(from * rate);
             i < static_cast<std::int64_t>(to * rate); ++i) {
            const double t = take.Time(i);
            // Window gets the time since the slide began and the slide's whole length, 0.12 or
            // 0.09 s; both leave room for edges of 20 and 30 ms.
            const double g = Window(t - from, to - from, 0.02, 0.03);
            take.Add(i, 0,
                     0.35 * g * scrape(noise.White()) * (0.7 + 0.3 * std::sin(TwoPi * 90 * t)));
        }
    }
    Normalise(take, 0.9);
    FadeOut(take, 0.05);
    return take;
}

// Three layers start together after 3 ms of silence: a very short slap, a duller and slower noise,
// and a sine that sinks towards 48 Hz and lasts longest. Only channel 0 is written.
Take Hit(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(61);
    Biquad smack = BandPass(rate, 1800, 1.2);
    Biquad flesh = LowPass(rate, 900, 0.9);
    Oscillator thud;
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i) - 0.003;
        if (t < 0) continue;
        const double w = noise.White();
        double x = 0.9 * smack(w) * Decay(t, 0.006);
        x += 1.4 * flesh(w) * Strike(t, 0.001, 0.03);
        x += 1.2 * thud.Sine(48 + 70 * Decay(t, 0.02), rate) * Strike(t, 0.001, 0.06);
        take.At(i, 0) = x;
    }
    Saturate(take, 1.5);
    Normalise(take, 0.95);
    FadeOut(take, 0.08);
    return take;
}

} // namespace synth
