/*
 * Renders the music from text patterns, chord roots and a table of sections. DrumMusic walks the
 * bars in order, finds the section of each and has Band play its parts, which all pass through one
 * mixing routine, Render. The melody goes to a separate buffer, so that it alone gets an echo, and
 * joins the take after the last bar. Section levels and the closing fade follow, since they scale
 * whatever is already mixed. Shared noise streams make the result depend on the order of the
 * calls.
 */
#include "Sounds.h"

#include <string_view>

// The music: a drum-led piece at 120 beats a minute, 96 bars of 4/4 in seven sections.
// War drums open it; the kit comes in with the bass; a lead melody joins; a break of drums
// alone; a second theme in another key over a busier groove; the first theme an octave up
// over double-time drums; and an outro that thins back to the war drums and a last hit. The
// sections differ in level: quiet ones breathe, loud ones drive.

namespace synth {
namespace {

constexpr double StepSeconds = 0.125; // one sixteenth
constexpr int StepsPerBar = 16;

// Start in seconds, with bars counted from 0: bar 8, step 4 gives (8 * 16 + 4) * 0.125 = 16.5.
double At(int bar, double step) {
    return (bar * StepsPerBar + step) * StepSeconds;
}

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A drum pattern of one bar: 'X' accent, 'x' hit, 'o' ghost note, '-' rest.
double Velocity(std::string_view pattern, int step) {
    // The index is unchecked, so every pattern needs 16 characters, one for each step PlayGroove
    // asks for.
    switch (pattern[static_cast<std::size_t>(step)]) {
    case 'X':
        return 1.0;
    case 'x':
        return 0.8;
    case 'o':
        return 0.4;
    default:
        return 0;
    }
}

struct Groove {
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    std::string_view open;
    std::string_view tom;
};

// Intro war drums, then the grooves of the kit.
constexpr Groove WarDrums{"----------------", "----------------", "----------------",
                          "----------------", "X---x---X---x-x-"};
constexpr Groove WarDrumsFull{"X-------X-------", "----------------", "----------------",
                              "----------------", "X--xx-x-X--xx-xo"};
constexpr Groove Rock{"X-----x-X-x-----", "----X-------X--o", "x-x-x-x-x-x-x-x-",
                      "----------------", "----------------"};
constexpr Groove RockToms{"X-----x-X-x-----", "----X-------X--o", "x-x-x-x-x-x-x---",
                          "--------------x-", "-------------x--"};
constexpr Groove Break{"X-------X-x-----", "--------X-------", "----------------",
                       "----------------", "--x-o-x---xo-xxo"};
constexpr Groove Funk{"X--x---x-x--x---", "----X--o-o--X--o", "xoxoxoxoxoxoxoxo",
                      "------x-------x-", "----------------"};
constexpr Groove Double{"X---x---X---x---", "----X-------X---", "----------------",
                        "--x---x---x---x-", "----------------"};

struct Note {
    int step;   // start within the bar
    int length; // in steps
    int pitch;  // MIDI note, 0 for a rest
};

struct Phrase {
    std::vector<Note> notes;
};

// Writes a phrase as "pitch:length" items in sixteenths, e.g. "76:4 79:2 r:2".
std::vector<Phrase> Bars(std::string_view text) {
    // The first bar exists before any text is read and each '|' opens another, so a '|' at the end
    // would add an empty bar.
    std::vector<Phrase> bars(1);
    int step = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '|') {
            bars.emplace_back();
            step = 0;
            ++i;
            continue;
        }
        int pitch = 0;
        if (text[i] == 'r') {
            ++i;
        } else {
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                pitch = pitch * 10 + (text[i++] - '0');
        }
        ++i; // ':'
        int length = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            length = length * 10 + (text[i++] - '0');
        // A rest leaves pitch at 0 and is not stored, but its length still moves the step on:
        // "76:4 r:4 79:8" gives notes at steps 0 and 8.
        if (pitch) bars.back().notes.push_back({step, length, pitch});
        step += length;
    }
    return bars;
}

// E minor: Em C D Bm. A minor: Am F G Em.
constexpr int FirstChords[4] = {40, 36, 38, 35};
constexpr int SecondChords[4] = {45, 41, 43, 40};
constexpr bool FirstMinor[4] = {true, false, false, true};
constexpr bool SecondMinor[4] = {true, false, false, true};

// Each theme has eight bars of 16 steps. DrumMusic uses the bar number modulo 8 as an unchecked
// index, so a shorter theme would be read past its end.
constexpr std::string_view FirstTheme = "76:4 79:2 81:2 83:6 81:2 | 79:4 76:2 74:2 76:8 |"
                                        "78:4 81:2 83:2 81:4 78:2 74:2 | 78:6 76:2 74:4 71:4 |"
                                        "76:4 79:2 81:2 83:6 81:2 | 79:4 81:2 83:2 84:4 83:4 |"
                                        "81:4 78:2 81:2 86:6 83:2 | 83:8 r:8";
constexpr std::string_view SecondTheme =
    "69:2 72:2 76:4 74:2 72:2 69:4 | 72:4 77:4 76:2 74:2 72:4 |"
    "71:2 74:2 79:4 77:2 76:2 74:4 | 76:12 r:4 |"
    "76:2 81:2 79:2 76:2 74:4 72:4 | 72:2 74:2 77:4 81:4 79:4 |"
    "79:4 77:2 76:2 74:4 71:4 | 76:16";

// The interval counts semitones above the root of the bar's chord, so 12 is its octave: over root
// 40 an interval of 7 plays note 47.
struct BassNote {
    int step;
    int length;
    int interval;
};
const std::vector<BassNote> DrivingBass = {{0, 3, 0},  {3, 3, 0},  {6, 2, 12}, {8, 2, 0},
                                           {10, 2, 7}, {12, 2, 0}, {14, 2, 10}};
const std::vector<BassNote> FunkBass = {{0, 2, 0},   {3, 1, 0},   {4, 1, 12}, {6, 2, 0}, {8, 1, 7},
                                        {10, 1, 10}, {11, 1, 12}, {12, 2, 7}, {14, 2, 5}};
const std::vector<BassNote> PedalBass = {{0, 8, 0}, {8, 8, 0}};

// Plays into the take it refers to, which must outlive it. Jitter comes from `human`, drum noise
// from `skin`; both streams run on from hit to hit, so adding a drum changes the noise of later
// ones.
class Band {
public:
    explicit Band(Take& take) : take(take), rate(take.rate), human(171), skin(172) {}

    // Drums -------------------------------------------------------------------------------

    void Kick(double t, double v) {
        Oscillator body;
        Render(t, 0.45, [&](double u) {
            return v * (1.1 * body.Sine(46 + 120 * Decay(u, 0.028), rate) * Strike(u, 0.001, 0.2) +
                        0.35 * skin.White() * Decay(u, 0.003));
        });
    }
    void Snare(double t, double v) {
        Oscillator body;
        Biquad wires = HighPass(rate, 1500);
        Render(t, 0.3, [&](double u) {
            return v * (0.5 * body.Sine(190 - 20 * u, rate) * Decay(u, 0.05) +
                        0.75 * wires(skin.White()) * Strike(u, 0.001, 0.11));
        });
    }
    void Hat(double t, double v, double ring) {
        Biquad metal = HighPass(rate, 4300, 0.9);
        // Six times the ring: 0.168 s for the closed hat, 0.96 s for the open one. A later hit
        // does not cut it off.
        Render(t, ring * 6,
               [&](double u) { return v * 0.35 * metal(skin.White()) * Decay(u, ring); });
    }
    // Toms from the floor drum (0) to the high tom (3).
    void Tom(double t, double v, int size) {
        // `size` indexes both tables unchecked, so callers must stay within 0 to 3.
        static constexpr double Pitch[] = {62, 92, 130, 178};
        static constexpr double Ring[] = {0.42, 0.3, 0.22, 0.17};
        const double pitch = Pitch[size];
        Oscillator body;
        Biquad head = BandPass(rate, pitch * 4, 1.2);
        Render(t, Ring[size] * 4, [&](double u) {
            return v * (1.0 * body.Sine(pitch * (1 + 0.45 * Decay(u, 0.04)), rate) *
                            Strike(u, 0.002, Ring[size]) +
                        0.3 * head(skin.White()) * Decay(u, 0.02));
        });
    }
    void Crash(double t, double v) {
        Biquad shimmer = HighPass(rate, 3000, 0.8);
        Biquad body = BandPass(rate, 2200, 0.9);
        Render(t, 2.2, [&](double u) {
            const double w = skin.White();
            return v * (0.4 * shimmer(w) + 0.25 * body(w)) * Strike(u, 0.002, 0.6);
        });
    }
    void Clap(double t, double v) {
        Biquad hands = BandPass(rate, 1150, 1.4);
        Render(t, 0.25, [&](double u) {
            // Two bursts of 9 ms at 0 and 11 ms, then a longer tail from 22 ms. The comparisons
            // count as 0 or 1 and silence each envelope before its start.
            double env = Decay(u - 0.022, 0.07) * (u >= 0.022);
            for (double burst : {0.0, 0.011})
                env += (u >= burst && u < burst + 0.009) * Decay(u - burst, 0.004);
            return v * 1.3 * hands(skin.White()) * env;
        });
    }
    void Shaker(double t, double v) {
        Biquad seeds = BandPass(rate, 4200, 1.5);
        Render(t, 0.07, [&](double u) {
            return v * 0.4 * seeds(skin.White()) * Window(u, 0.06, 0.015, 0.04);
        });
    }

    void PlayGroove(int bar, const Groove& groove, double level) {
        for (int s = 0; s < StepsPerBar; ++s) {
            // One shift of up to 4 ms serves all drums on the step and keeps them together. Both
            // numbers are drawn even on empty steps, so editing a pattern leaves later jitter
            // alone. The first step may fall before 0, where Render drops the frames.
            const double t = At(bar, s) + human.Range(-0.004, 0.004);
            const double h = human.Range(0.9, 1.05) * level;
            if (double v = Velocity(groove.kick, s)) Kick(t, v * h);
            if (double v = Velocity(groove.snare, s)) Snare(t, v * h);
            if (double v = Velocity(groove.hat, s)) Hat(t, v * h, 0.028);
            if (double v = Velocity(groove.open, s)) Hat(t, v * h, 0.16);
            if (double v = Velocity(groove.tom, s)) Tom(t, v * h, s % 8 < 4 ? 0 : 1);
        }
    }
    // A fill over the last `steps` sixteenths of the bar, down the toms.
    void Fill(int bar, int steps, int variant) {
        // Sounds on top of the bar's groove; more than 16 steps would start in the bar before. The
        // variant modulo 3 picks the kind: 0 runs down four toms, 1 alternates toms and snare, 2
        // is a growing snare roll. Over 8 steps variant 0 plays toms 3 3 2 2 1 1 0 0.
        for (int i = 0; i < steps; ++i) {
            const int s = StepsPerBar - steps + i;
            const double t = At(bar, s);
            const double v = 0.7 + 0.3 * i / steps;
            if (variant % 3 == 0)
                Tom(t, v, 3 - (i * 4) / steps);
            else if (variant % 3 == 1)
                i % 2 ? Snare(t, v * 0.8) : Tom(t, v, 2 - (i * 3) / steps);
            else
                Snare(t, v * (0.5 + 0.5 * i / steps));
        }
    }

    // Pitched parts -----------------------------------------------------------------------

    void Bass(double t, double seconds, int note, double v) {
        Oscillator saw;
        Oscillator sub;
        Biquad tone;
        const double f = MidiToHz(note);
        int n = 0;
        Render(t, seconds + 0.05, [&](double u) {
            // The cutoff falls from about 1520 Hz towards 220 Hz and is recalculated only every 16
            // samples; n starts at 0, so the filter is set before its first sample.
            if (n++ % 16 == 0)
                tone.Set(Biquad::Kind::LowPass, rate, 220 + 1300 * Decay(u, 0.07), 1.4);
            // The window is 10 ms shorter than the rendering, which leaves room for the note to
            // end before Render stops.
            const double gate = Window(u, seconds + 0.04, 0.004, 0.04);
            return v * gate * (0.5 * tone(saw.Saw(f, rate)) + 0.45 * sub.Sine(f, rate));
        });
    }
    void Lead(double t, double seconds, int note, double v, double width) {
        Oscillator pulse;
        Biquad tone = LowPass(rate, 2600, 0.8);
        const double f = MidiToHz(note);
        Render(t, seconds + 0.1, [&](double u) {
            const double vibrato = u > 0.15 ? 0.005 * std::sin(TwoPi * 5.5 * u) : 0;
            const double gate =
                Window(u, seconds + 0.08, 0.01, 0.08) * (0.75 + 0.25 * Decay(u, 0.1));
            return v * 0.32 * gate * tone(pulse.Pulse(f * (1 + vibrato), rate, width));
        });
    }
    void Chord(double t, double seconds, int root, bool minor, double v) {
        const int third = minor ? 3 : 4;
        // Root, third and fifth, two octaves above the bass root in all: root 40 in minor gives
        // notes 64, 67 and 71.
        for (int interval : {12, 12 + third, 19}) {
            Oscillator a;
            Oscillator b;
            Biquad tone = LowPass(rate, 1100, 0.7);
            const double f = MidiToHz(root + interval + 12);
            Render(t, seconds, [&](double u) {
                return v * 0.07 * Window(u, seconds, 0.03, 0.15) *
                       tone(a.Saw(f * 1.003, rate) + b.Saw(f * 0.997, rate));
            });
        }
    }

    void PlayBass(int bar, const std::vector<BassNote>& riff, int root, double v) {
        // A tenth is held back because Bass adds 0.04 s of release: a note of two steps lasts
        // 0.225 + 0.04 = 0.265 s and just touches the next.
        for (const BassNote& n : riff)
            Bass(At(bar, n.step), n.length * StepSeconds * 0.9, root + n.interval, v);
    }
    void PlayPhrase(int bar, const Phrase& phrase, int transpose, double v, double width) {
        for (const Note& n : phrase.notes)
            Lead(At(bar, n.step) + human.Range(0, 0.006), n.length * StepSeconds * 0.92,
                 n.pitch + transpose, v, width);
    }

    // Mixes the lead's echo, three sixteenths behind.
    void Echo(std::vector<double>& lead, double gain, double feedback) {
        const auto delay = static_cast<std::size_t>(3 * StepSeconds * rate);
        // Working upwards in place, the loop reads samples that already hold their own echo, so
        // with a feedback of 0.3 the repeats come 0.375 s apart at 0.3, 0.09 and 0.027.
        for (std::size_t i = delay; i < lead.size(); ++i) lead[i] += feedback * lead[i - delay];
        // The dry melody also reaches the take only here, so a second call would mix it twice. The
        // buffer may not be longer than the take's samples.
        for (std::size_t i = 0; i < lead.size(); ++i) take.samples[i] += gain * lead[i];
    }

    // Set it back to null after each melody, or the drums and chords that follow would be echoed
    // too. The buffer needs a sample for every frame, since Render checks only against the take.
    std::vector<double>* target = nullptr; // where Render mixes; the take when null

private:
    // Calls `voice` with the seconds since the note began and adds the result, so overlapping
    // notes sum. The frame serves as the sample index, which fits a take of one channel.
    template <typename F> void Render(double t, double seconds, F voice) {
        const auto first = static_cast<std::int64_t>(std::llround(t * rate));
        const auto count = static_cast<std::int64_t>(seconds * rate);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t frame = first + i;
            // The voice runs before the range check so that its oscillators, filters and noise
            // advance through frames outside the take; a hit starting just before 0 then enters in
            // the right phase.
            const double x = voice(static_cast<double>(i) / rate);
            if (frame < 0 || frame >= take.Frames()) continue;
            if (target)
                (*target)[static_cast<std::size_t>(frame)] += x;
            else
                take.samples[static_cast<std::size_t>(frame)] += x;
        }
    }

    Take& take;
    double rate;
    Noise human;
    Noise skin;
};

enum class Section { Intro, Groove, Theme, Break, Second, Double, Outro, End };

struct Plan {
    int firstBar;
    Section section;
};

// Must begin at bar 0 and rise, because DrumMusic only steps forward through it. The closing hit
// is an entry of its own, bars 94 and 95.
constexpr Plan Sections[] = {{0, Section::Intro},  {8, Section::Groove},  {24, Section::Theme},
                             {40, Section::Break}, {48, Section::Second}, {64, Section::Double},
                             {80, Section::Outro}, {94, Section::End}};

// How loud each section plays: the intro and the break hold back, the themes carry the piece.
double SectionLevel(Section section) {
    switch (section) {
    case Section::Intro:
        return 0.6;
    case Section::Groove:
        return 0.72;
    case Section::Theme:
        return 1.0;
    case Section::Break:
        return 0.45;
    case Section::Second:
        return 0.8;
    case Section::Double:
        return 1.0;
    case Section::Outro:
        return 0.62;
    case Section::End:
        return 0.8;
    }
    return 1.0;
}

// Gives every section its level, gliding over the last beat before each change so that the
// crash that opens a section already sounds at the new level.
void ShapeSections(Take& take) {
    constexpr double Glide = 4 * StepSeconds;
    const double rate = take.rate;
    for (std::size_t k = 0; k < std::size(Sections); ++k) {
        const double from = k == 0 ? 0.0 : At(Sections[k].firstBar, 0);
        const double to = k + 1 < std::size(Sections) ? At(Sections[k + 1].firstBar, 0)
                                                      : take.Time(take.Frames());
        const double level = SectionLevel(Sections[k].section);
        const double next =
            k + 1 < std::size(Sections) ? SectionLevel(Sections[k + 1].section) : level;
        const auto first = static_cast<std::int64_t>(std::llround(from * rate));
        const auto last =
            std::min(take.Frames(), static_cast<std::int64_t>(std::llround(to * rate)));
        for (std::int64_t i = first; i < last; ++i) {
            // Stays 0 until the last 0.5 s, then climbs to 1. Between intro and groove, 15.75 s
            // gives 0.5 and a gain halfway from 0.6 to 0.72, which is 0.66.
            const double u = std::clamp((take.Time(i) - (to - Glide)) / Glide, 0.0, 1.0);
            const double g = level + (next - level) * (0.5 - 0.5 * std::cos(Pi * u));
            for (int c = 0; c < take.channels; ++c) take.At(i, c) *= g;
        }
    }
}

} // namespace

Take DrumMusic(const Recording& r) {
    Take take = EmptyTake(r);
    Band band(take);
    const std::vector<Phrase> first = Bars(FirstTheme);
    const std::vector<Phrase> second = Bars(SecondTheme);
    // As long as the take's samples, which Render and Echo both rely on.
    std::vector<double> lead(take.samples.size(), 0.0);
    // This constant hides the function Bars from here on, so the themes have to be parsed above
    // it.
    constexpr int Bars = 96;
    int section = 0;
    for (int bar = 0; bar < Bars; ++bar) {
        while (section + 1 < static_cast<int>(std::size(Sections)) &&
               bar >= Sections[section + 1].firstBar)
            ++section;
        const Plan& plan = Sections[section];
        const int inSection = bar - plan.firstBar;
        const int sectionBars =
            (section + 1 < static_cast<int>(std::size(Sections)) ? Sections[section + 1].firstBar
                                                                 : Bars) -
            plan.firstBar;
        const bool lastOfFour = inSection % 4 == 3;
        // The outro has 14 bars, not a multiple of four, so its last bar is found by this test and
        // not by lastOfFour.
        const bool lastOfSection = inSection == sectionBars - 1;
        const int chord = inSection % 4;
        if (inSection == 0 && plan.section != Section::Intro) band.Crash(At(bar, 0), 0.9);

        switch (plan.section) {
        case Section::Intro:
            // The war drums under a dark chord of horns and a shaker from the first beat,
            // so that small speakers hear the music begin at once.
            band.PlayGroove(bar, bar < 4 ? WarDrums : WarDrumsFull, 0.55 + 0.06 * bar);
            // Held on the first chord for all eight bars while it swells from 1.6 to 2.3.
            band.Chord(At(bar, 0), 2.0, FirstChords[0], FirstMinor[0], 1.6 + 0.1 * bar);
            for (int s = 0; s < StepsPerBar; s += 2)
                band.Shaker(At(bar, s), (bar < 4 ? 0.45 : 0.6) + 0.15 * (s % 4 == 0));
            if (bar % 2 == 1) band.Clap(At(bar, 12), 0.35);
            if (lastOfSection) band.Fill(bar, 8, 0);
            break;
        case Section::Groove:
        case Section::Theme:
        case Section::Outro: {
            const bool toms = plan.section == Section::Theme && inSection % 2 == 1;
            const bool fill = lastOfFour || lastOfSection;
            band.PlayGroove(bar, toms ? RockToms : Rock, 1.0);
            // The bar number picks the variant, and fills four bars apart differ by one modulo 3,
            // so the kinds take turns.
            if (fill) band.Fill(bar, lastOfSection ? 8 : 4, bar);
            band.PlayBass(bar, DrivingBass, FirstChords[chord], 0.85);
            if (plan.section == Section::Theme) {
                band.target = &lead;
                band.PlayPhrase(bar, first[static_cast<std::size_t>(inSection % 8)], 0, 0.8, 0.35);
                band.target = nullptr;
                band.Chord(At(bar, 0), 2.0, FirstChords[chord], FirstMinor[chord], 0.8);
            }
            if (plan.section == Section::Outro && inSection < 8) {
                band.target = &lead;
                // An octave lower and for eight bars only; the last six bars of the outro have no
                // melody.
                band.PlayPhrase(bar, first[static_cast<std::size_t>(inSection % 8)], -12, 0.8, 0.5);
                band.target = nullptr;
            }
            break;
        }
        case Section::Break:
            band.PlayGroove(bar, Break, 0.95);
            for (int s = 0; s < StepsPerBar; ++s) band.Shaker(At(bar, s), s % 4 == 2 ? 0.8 : 0.45);
            if (inSection % 2 == 1) band.Clap(At(bar, 12), 0.8);
            // Note 28 is about 41 Hz, an octave below the first chord's root; the break's first
            // four bars have no bass.
            if (inSection >= 4) band.PlayBass(bar, PedalBass, 28, 0.6);
            if (lastOfSection) band.Fill(bar, 16, 1);
            break;
        case Section::Second:
            band.PlayGroove(bar, Funk, 0.95);
            if (lastOfFour) band.Fill(bar, 4, bar + 1);
            band.PlayBass(bar, FunkBass, SecondChords[chord], 0.85);
            for (int s = 2; s < StepsPerBar; s += 4)
                band.Chord(At(bar, s), 0.2, SecondChords[chord], SecondMinor[chord], 1.6);
            if (inSection >= 4) {
                band.target = &lead;
                // Starting four bars in keeps phrase 0 on the first chord. Bars 4 to 11 of the
                // section play all eight phrases, bars 12 to 15 the first four again.
                band.PlayPhrase(bar, second[static_cast<std::size_t>((inSection - 4) % 8)], 0, 0.8,
                                0.25);
                band.target = nullptr;
            }
            if (inSection % 4 == 1) band.Clap(At(bar, 12), 0.6);
            break;
        case Section::Double:
            band.PlayGroove(bar, Double, 1.0);
            // The pattern Double leaves its closed hat empty; these eighths fill it in, without
            // the jitter of PlayGroove.
            for (int s = 0; s < StepsPerBar; s += 2) band.Hat(At(bar, s), 0.5, 0.03);
            if (inSection % 2 == 1) band.Fill(bar, lastOfSection ? 8 : 4, bar);
            band.PlayBass(bar, DrivingBass, FirstChords[chord], 0.9);
            band.Chord(At(bar, 0), 2.0, FirstChords[chord], FirstMinor[chord], 0.9);
            band.target = &lead;
            band.PlayPhrase(bar, first[static_cast<std::size_t>(inSection % 8)], 12, 0.65, 0.4);
            // The second time through, the melody at its written pitch joins an octave beneath.
            if (inSection >= 8)
                band.PlayPhrase(bar, first[static_cast<std::size_t>(inSection % 8)], 0, 0.45, 0.3);
            band.target = nullptr;
            break;
        case Section::End:
            if (inSection == 0) {
                band.PlayGroove(bar, WarDrumsFull, 0.9);
                band.Fill(bar, 8, 0);
            } else {
                band.Kick(At(bar, 0), 1.0);
                band.Tom(At(bar, 0), 1.0, 0);
                band.Crash(At(bar, 0), 1.0);
                band.Bass(At(bar, 0), 1.6, 28, 0.9);
                band.target = &lead;
                band.Lead(At(bar, 0), 1.5, 76, 0.8, 0.35);
                band.target = nullptr;
            }
            break;
        }
    }
    // Has to wait for the last bar, when the lead buffer is complete, and precede the levels, so
    // that melody and echoes follow them.
    band.Echo(lead, 1.0, 0.3);
    ShapeSections(take);
    FadeOut(take, 1.2);
    return take;
}

} // namespace synth
