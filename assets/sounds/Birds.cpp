#include "Sounds.h"

// Two bird songs for the ambience: a blackbird's fluting phrases, and sparrows chattering.
// Both loop, so each starts and ends in the same quiet air.

namespace synth {
namespace {

// One note of song: a glide from `from` to `to` Hz through `bend` at its middle, with a
// trace of the second harmonic, as a syrinx gives it.
struct Note {
    double start;
    double length;
    double from;
    double bend;
    double to;
    double level;
    double vibrato = 0; // Hz of pitch wobble depth
};

void Sing(Take& take, const Note& note) {
    const double rate = take.rate;
    const auto first = static_cast<std::int64_t>(note.start * rate);
    const auto count = static_cast<std::int64_t>(note.length * rate);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        const double glide = u < 0.5 ? note.from + (note.bend - note.from) * (u * 2)
                                     : note.bend + (note.to - note.bend) * (u * 2 - 1);
        const double f = glide + note.vibrato * std::sin(TwoPi * 38 * u * note.length);
        phase += TwoPi * f / rate;
        // Quick onset, rounded fall: a whistle, not a beep.
        const double envelope = std::pow(std::sin(Pi * std::pow(u, 0.6)), 1.5);
        double x = std::sin(phase);
        if (2 * f < rate * 0.45) x += 0.12 * std::sin(2 * phase);
        take.Add(first + i, 0, note.level * envelope * x);
    }
}

void AddAir(Take& take, std::uint64_t seed, double level) {
    Noise noise(seed);
    Biquad leaves = BandPass(take.rate, 1200, 0.5);
    Drift breeze(seed + 1, take.rate, 0.7);
    const double length = take.Time(take.Frames());
    for (std::int64_t i = 0; i < take.Frames(); ++i)
        take.Add(i, 0,
                 level * Window(take.Time(i), length, 0.08, 0.08) * (0.7 + 0.3 * breeze.Next()) *
                     leaves(noise.White()));
}

// A fast run of short notes falling in pitch: the twitter at the end of a phrase.
void Twitter(std::vector<Note>& song, double start, int notes, double top, double level) {
    for (int n = 0; n < notes; ++n)
        song.push_back({start + n * 0.045, 0.032, top - n * 40, top + 300 - n * 40,
                        top - 500 - n * 30, level * (1 - 0.05 * n)});
}

} // namespace

Take Blackbird(const Recording& r) {
    Take take = EmptyTake(r);
    std::vector<Note> song = {
        {0.12, 0.20, 1750, 2150, 2250, 0.9, 25},  {0.36, 0.12, 2450, 2300, 2050, 0.7},
        {0.52, 0.24, 1900, 1950, 1880, 0.85, 40}, {0.80, 0.10, 2650, 2500, 2300, 0.6},
        {0.93, 0.17, 2000, 2350, 2550, 0.8},      {2.05, 0.16, 1650, 1700, 2050, 0.85},
        {2.25, 0.22, 2200, 2250, 2150, 0.9, 35},  {2.51, 0.09, 2700, 2450, 2350, 0.55},
        {2.63, 0.14, 2350, 2050, 1700, 0.75},     {2.80, 0.20, 1850, 1900, 1950, 0.8, 30},
    };
    Twitter(song, 1.16, 7, 3900, 0.45);
    Twitter(song, 3.06, 5, 4100, 0.4);
    // Another bird answering from further away.
    song.push_back({1.72, 0.09, 3100, 3400, 3000, 0.18});
    song.push_back({1.84, 0.09, 3100, 3400, 3000, 0.16});
    song.push_back({3.62, 0.12, 2900, 3300, 3350, 0.15});
    for (const Note& note : song) Sing(take, note);
    AddAir(take, 121, 0.03);
    Normalise(take, 0.8);
    FadeOut(take, 0.05);
    return take;
}

Take Sparrows(const Recording& r) {
    Take take = EmptyTake(r);
    Noise noise(131);
    std::vector<Note> song;
    // Chirps: a fast drop and a little rise, from three birds at different pitches.
    const double pitches[] = {4300, 3700, 4700};
    double t = 0.05;
    while (t < 1.85) {
        const int bird = noise.Below(3);
        const double top = pitches[bird] + noise.Range(-150, 150);
        song.push_back({t, noise.Range(0.045, 0.07), top, top - 1300, top - 900,
                        bird == 1 ? 0.8 : noise.Range(0.4, 0.7)});
        t += noise.Chance(0.25) ? noise.Range(0.15, 0.25) : noise.Range(0.07, 0.11);
    }
    // One of them breaks into a trill: quick notes rocking between two pitches, each a small
    // downward flick, the whole run sinking and swelling.
    for (int n = 0; n < 12; ++n) {
        const double top = (n % 2 ? 3150 : 3900) - 25 * n;
        const double swell = 0.35 + 0.25 * std::sin(Pi * n / 11.0);
        song.push_back({0.9 + n * 0.036, 0.028, top + 250, top, top - 450, swell});
    }
    for (const Note& note : song) Sing(take, note);
    AddAir(take, 132, 0.03);
    Normalise(take, 0.8);
    FadeOut(take, 0.05);
    return take;
}

} // namespace synth
