// What some recordings must sound like, measured on the embedded samples: the fire crackles
// over a roar without rumble, the lost propaganda rattles its chain, and the music is heard
// from its first bar and breathes between its sections.

#include "RecordingSamples.h"
#include "assets/sounds/Dsp.h"
#include "assets/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

constexpr int Fire = 1;
constexpr int PropagandaLost = 3;

std::vector<double> Mono(int number) {
    return SamplesOf(Recordings[static_cast<std::size_t>(number)]);
}

double Rate(int number) {
    return Recordings[static_cast<std::size_t>(number)].Rate;
}

// The signal through two equal filter stages (12 dB or more per octave beyond the edge).
std::vector<double> Filtered(const std::vector<double>& in, synth::Biquad stage) {
    synth::Biquad first = stage;
    synth::Biquad second = stage;
    std::vector<double> out;
    out.reserve(in.size());
    for (double x : in) out.push_back(second(first(x)));
    return out;
}

double Db(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

// Mean power of samples [from, to).
double Power(const std::vector<double>& s, std::size_t from, std::size_t to) {
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

std::size_t At(double seconds, double rate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

TEST(FireSound, ItsRoarIsCutBelowEightyHertz) {
    const std::vector<double> fire = Mono(Fire);
    const double rate = Rate(Fire);
    const double rumble = Db(Power(Filtered(fire, synth::LowPass(rate, 60)), 0, fire.size()));
    const double roar =
        Db(Power(Filtered(Filtered(fire, synth::HighPass(rate, 100)), synth::LowPass(rate, 600)), 0,
                 fire.size()));
    std::cout << "below 60 Hz " << rumble - roar << " dB against the roar at 100-600 Hz\n";
    EXPECT_LT(rumble - roar, -15.0);
}

// Crackles are short bursts in the band above 1.5 kHz. Each is measured over 4 ms at its
// peak and set against the roar (below 1 kHz) over the 200 ms around it.
TEST(FireSound, CracklesDenselySixToTenDecibelsOverTheRoar) {
    const std::vector<double> fire = Mono(Fire);
    const double rate = Rate(Fire);
    const std::vector<double> crackle = Filtered(fire, synth::HighPass(rate, 1500));
    const std::vector<double> roar = Filtered(fire, synth::LowPass(rate, 1000));
    const std::size_t frame = At(0.004, rate);
    std::vector<double> level;
    for (std::size_t i = 0; i + frame <= crackle.size(); i += frame)
        level.push_back(Db(Power(crackle, i, i + frame)));
    std::vector<double> sorted(level);
    std::sort(sorted.begin(), sorted.end());
    const double floor = sorted[sorted.size() / 2];
    // Peaks standing 10 dB out of the crackle band's own floor, at least 15 ms apart, away
    // from the fades.
    std::vector<double> excess;
    const std::size_t gap = At(0.015, rate) / frame;
    std::size_t last = 0;
    for (std::size_t k = 1; k + 1 < level.size(); ++k) {
        const double t = static_cast<double>(k * frame) / rate;
        if (t < 0.3 || t > static_cast<double>(fire.size()) / rate - 0.4) continue;
        if (level[k] < floor + 10 || level[k] < level[k - 1] || level[k] < level[k + 1]) continue;
        if (last && k - last < gap) continue;
        last = k;
        const std::size_t centre = k * frame;
        const std::size_t half = At(0.1, rate);
        excess.push_back(level[k] - Db(Power(roar, centre - half, centre + half)));
    }
    ASSERT_FALSE(excess.empty());
    const double seconds = static_cast<double>(fire.size()) / rate - 0.7;
    std::sort(excess.begin(), excess.end());
    const double typical = excess[excess.size() / 2];
    std::cout << excess.size() / seconds << " crackles a second, typically " << typical
              << " dB over the roar\n";
    EXPECT_GE(excess.size() / seconds, 15.0) << "dense";
    EXPECT_GE(typical, 6.0);
    EXPECT_LE(typical, 10.0);
}

// The chain's rattle (above 1.2 kHz) stands level with the motor's buzz (below 700 Hz).
TEST(PropagandaLostSound, CarriesItsChainRattle) {
    const std::vector<double> sound = Mono(PropagandaLost);
    const double rate = Rate(PropagandaLost);
    const double rattle = Db(Power(Filtered(sound, synth::HighPass(rate, 1200)), 0, sound.size()));
    const double motor = Db(Power(Filtered(sound, synth::LowPass(rate, 700)), 0, sound.size()));
    std::cout << "rattle " << rattle - motor << " dB against the motor\n";
    EXPECT_GT(rattle - motor, -4.0);
}

struct Span {
    const char* name;
    double from, to; // seconds
    bool quiet;
};

// The sections of the music, 2 s a bar.
constexpr Span Sections[] = {
    {"intro", 0, 16, true},     {"groove", 16, 48, false},        {"theme", 48, 80, false},
    {"break", 80, 96, true},    {"second theme", 96, 128, false}, {"double time", 128, 160, false},
    {"outro", 160, 188, false},
};

TEST(Music, IsHeardAboveTwoHundredHertzFromItsFirstBar) {
    const std::vector<double> music = Mono(SoundNumber(SoundId::Music));
    const double rate = Rate(SoundNumber(SoundId::Music));
    const std::vector<double> high = Filtered(music, synth::HighPass(rate, 200));
    const double theme = Db(Power(high, At(48, rate), At(80, rate)));
    for (int bar = 0; bar < 4; ++bar) {
        const double level = Db(Power(high, At(2.0 * bar, rate), At(2.0 * bar + 2, rate)));
        std::cout << "bar " << bar + 1 << ": " << level - theme
                  << " dB above 200 Hz against the theme\n";
        EXPECT_GT(level - theme, -15.0) << "bar " << bar + 1;
    }
}

TEST(Music, ItsSectionsDifferInLoudnessAndTheQuietOnesAreNotSaturated) {
    const std::vector<double> music = Mono(SoundNumber(SoundId::Music));
    const double rate = Rate(SoundNumber(SoundId::Music));
    double loudest = loudness::Silence;
    double quietest = 0;
    for (const Span& section : Sections) {
        const std::vector<double> part(music.begin() + static_cast<long>(At(section.from, rate)),
                                       music.begin() + static_cast<long>(At(section.to, rate)));
        const double lufs = loudness::Integrated(part, 1, rate);
        double peak = 0;
        for (double s : part) peak = std::max(peak, std::abs(s));
        const double crest = 20 * std::log10(peak) - 10 * std::log10(Power(part, 0, part.size()));
        std::cout << section.name << ": " << lufs << " LUFS, peak " << peak << ", crest " << crest
                  << " dB\n";
        loudest = std::max(loudest, lufs);
        if (section.quiet) {
            quietest = std::min(quietest, lufs);
            EXPECT_LT(peak, 0.85) << section.name << " reaches the limiter";
            EXPECT_GT(crest, 12.0) << section.name << " is squashed";
        }
    }
    EXPECT_GT(loudest - quietest, 4.0) << "the sections all play at one level";
}

} // namespace
