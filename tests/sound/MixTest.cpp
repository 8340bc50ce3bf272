// The mix of the sound library, measured: the loudness meter against reference tones, every
// recording at the loudness of its role, free of offset and without clicks at its edges, and
// the factory's trucks heard over the birds through the real mixer.

#include "assets/sounds/Mix.h"

#include "LoopbackMix.h"
#include "RecordingSamples.h"
#include "assets/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr double Pi = 3.14159265358979323846;

std::vector<double> Tone(double rate, int channels, double dbfs, double seconds) {
    std::vector<double> samples;
    const double amplitude = std::pow(10.0, dbfs / 20);
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(amplitude * std::sin(2 * Pi * 997.0 * i / rate));
    return samples;
}

struct ReferenceTone {
    double rate;
    int channels;
    double dbfs;
    double lufs;
    double tolerance;
};

// A 997 Hz sine reads 3 dB under its peak level per channel; the K-weighting is flat there.
// The meter's filters are designed for each rate, so the game's low rates read alike.
constexpr ReferenceTone ReferenceTones[] = {
    {48000, 2, -23.0, -23.0, 0.1}, {48000, 1, 0.0, -3.01, 0.1},    {44100, 2, -20.0, -20.0, 0.1},
    {22050, 2, -23.0, -23.0, 0.2}, {11025, 1, -20.0, -23.01, 0.2}, {13284, 1, -10.0, -13.01, 0.2},
};

TEST(LoudnessMeter, ReadsTheReferenceTones) {
    for (const ReferenceTone& tone : ReferenceTones) {
        SCOPED_TRACE(testing::Message() << tone.rate << " Hz, " << tone.channels << " channels");
        EXPECT_NEAR(loudness::Integrated(Tone(tone.rate, tone.channels, tone.dbfs, 3.0),
                                         tone.channels, tone.rate),
                    tone.lufs, tone.tolerance);
    }
}

TEST(LoudnessMeter, GatesOutSilenceAndMuchQuieterParts) {
    const double rate = 11025;
    std::vector<double> tone = Tone(rate, 1, -20.0, 2.0);
    const double alone = loudness::Integrated(tone, 1, rate);
    // Ungated, an equal length of silence would take 3 dB off; only the blocks that overlap
    // the end of the tone count.
    std::vector<double> withSilence = tone;
    withSilence.resize(tone.size() * 2, 0.0);
    EXPECT_NEAR(loudness::Integrated(withSilence, 1, rate), alone, 0.5);
    std::vector<double> withWhisper = tone;
    for (double s : Tone(rate, 1, -45.0, 2.0)) withWhisper.push_back(s);
    EXPECT_NEAR(loudness::Integrated(withWhisper, 1, rate), alone, 0.5);
    // Two equal halves 6 dB apart, both within the gate, average their power.
    std::vector<double> steps = tone;
    for (double s : Tone(rate, 1, -26.0, 2.0)) steps.push_back(s);
    EXPECT_NEAR(loudness::Integrated(steps, 1, rate),
                alone + 10 * std::log10((1 + std::pow(10.0, -0.6)) / 2), 0.1);
    EXPECT_EQ(loudness::Integrated(std::vector<double>(1000, 0.0), 1, rate), loudness::Silence);
    // A recording shorter than a block is measured as a whole.
    EXPECT_NEAR(loudness::Integrated(Tone(rate, 1, -20.0, 0.25), 1, rate), alone, 0.2);
}

TEST(Mix, EveryRecordingHasTheLoudnessOfItsRole) {
    for (const Recording& r : Recordings) {
        const RoleTarget& target = TargetOfRecording(r.Number);
        const double measured = loudness::Integrated(SamplesOf(r), r.Channels, r.Rate);
        EXPECT_NEAR(measured, target.lufs, 1.5) << r.Name << " (" << target.name << ")";
        std::cout << r.Name << ": " << measured << " LUFS, " << target.name << "\n";
    }
}

TEST(Mix, NoRecordingCarriesAnOffsetFromSilence) {
    for (const Recording& r : Recordings) {
        const std::vector<double> samples = SamplesOf(r);
        for (int ch = 0; ch < r.Channels; ++ch) {
            double sum = 0;
            for (std::size_t i = static_cast<std::size_t>(ch); i < samples.size();
                 i += static_cast<std::size_t>(r.Channels))
                sum += samples[i];
            EXPECT_LE(std::abs(sum / static_cast<double>(r.Frames())), 0.01)
                << r.Name << " channel " << ch;
        }
    }
}

// Neither edge may jump: the first and the last sample are silence, and within the edge's
// first (last) 2 ms the level stays under a straight ramp from silence to full scale, give or
// take one step of the 8-bit format.
TEST(Mix, EveryRecordingRisesFromAndFallsToSilenceNoFasterThanTheEdgeRamp) {
    for (const Recording& r : Recordings) {
        const std::vector<double> samples = SamplesOf(r);
        const auto ramp = static_cast<std::int64_t>(std::ceil(EdgeRampSeconds * r.Rate));
        for (int ch = 0; ch < r.Channels; ++ch) {
            const auto at = [&](std::int64_t frame) {
                return samples[static_cast<std::size_t>(frame * r.Channels + ch)];
            };
            EXPECT_EQ(at(0), 0.0) << r.Name;
            EXPECT_EQ(at(r.Frames() - 1), 0.0) << r.Name;
            int steep = 0;
            for (std::int64_t i = 0; i < ramp; ++i) {
                const double allowed = static_cast<double>(i) / ramp + 1.0 / 128;
                steep += std::abs(at(i)) > allowed ? 1 : 0;
                steep += std::abs(at(r.Frames() - 1 - i)) > allowed ? 1 : 0;
            }
            EXPECT_EQ(steep, 0) << r.Name << " channel " << ch;
        }
    }
}

TEST(Mix, TheTargetsPutTheActionsAboveTheAmbience) {
    EXPECT_GT(TargetOf(SoundRole::Effect).lufs, TargetOf(SoundRole::Music).lufs);
    EXPECT_GT(TargetOf(SoundRole::Music).lufs, TargetOf(SoundRole::Battle).lufs);
    EXPECT_GT(TargetOf(SoundRole::Battle).lufs, TargetOf(SoundRole::AmbientLoop).lufs);
    EXPECT_GT(TargetOf(SoundRole::Cry).lufs, TargetOf(SoundRole::AmbientLoop).lufs);
    for (std::size_t a = 0; a < std::size(RoleTargets); ++a)
        for (std::size_t b = a + 1; b < std::size(RoleTargets); ++b)
            EXPECT_NE(RoleTargets[a].role, RoleTargets[b].role) << "one target per role";
}

// What the listener hears: the mixer's output of one play, both sides.
std::vector<double> Heard(SoundId sound, int frames) {
    LoopbackMix mix;
    mix.Sound().PlaySoundOnce(sound);
    mix.Render(frames);
    return {mix.Heard().begin(), mix.Heard().end()};
}

double HeardLoudness(const std::vector<double>& heard) {
    return loudness::Integrated(heard, 2, LoopbackMix::Rate);
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Keeps what the mixer played as a 16-bit stereo WAV file among the test artefacts, for
// listening to and for spectrograms.
void KeepAsArtefact(const std::string& name, const std::vector<double>& heard) {
    const std::filesystem::path dir = std::filesystem::path(DRAVMOOR_ARTIFACTS_DIR) / "mix";
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (name + ".wav"), std::ios::binary | std::ios::trunc);
    const auto bytes = static_cast<std::uint32_t>(heard.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, LoopbackMix::Rate, 4);
    PutLittleEndian(out, LoopbackMix::Rate * 4, 4);
    PutLittleEndian(out, 4, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, bytes, 4);
    for (double s : heard)
        PutLittleEndian(out,
                        static_cast<std::uint16_t>(static_cast<std::int16_t>(
                            std::lround(std::clamp(s, -1.0, 1.0) * 32767))),
                        2);
    EXPECT_TRUE(out.good()) << name;
}

TEST(Mix, TheFactoryTrucksAreHeardClearlyOverBothBirdLoops) {
    const int frames = LoopbackMix::LengthOf(SoundNumber(SoundId::Trucks));
    const double trucks = HeardLoudness(Heard(SoundId::Trucks, frames));
    LoopbackMix birds;
    birds.Sound().PlaySoundLooping(SoundId::Birds);
    birds.Sound().PlaySoundLooping(SoundId::MoreBirds);
    birds.Render(frames);
    const double both = HeardLoudness({birds.Heard().begin(), birds.Heard().end()});
    EXPECT_GE(trucks - both, 8.0) << "trucks " << trucks << " LUFS, birds " << both << " LUFS";
}

// Every recording as the mixer plays it (the music's first 30 s), kept for listening. The
// mixer keeps the mix: it gives stereo recordings no gain and every mono one about the same,
// so the relations between the roles reach the listener. Its resampling from 11,025 Hz dulls
// the highest partials a little, the birds' most, hence the allowance.
TEST(Mix, TheMixerKeepsTheRelationsOfTheMix) {
    std::vector<double> monoGains;
    for (const Recording& r : Recordings) {
        const int frames = r.Number == SoundNumber(SoundId::Music)
                               ? 30 * LoopbackMix::Rate
                               : LoopbackMix::LengthOf(r.Number);
        const std::vector<double> heard = Heard(static_cast<SoundId>(r.Number), frames);
        KeepAsArtefact(std::string(r.Name), heard);
        const double played = HeardLoudness(heard);
        std::cout << r.Name << ": heard at " << played << " LUFS\n";
        if (r.Number == SoundNumber(SoundId::Music)) continue; // only its opening is heard here
        const double gain = played - loudness::Integrated(SamplesOf(r), r.Channels, r.Rate);
        if (r.Channels == 2)
            EXPECT_NEAR(gain, 0.0, 0.3) << r.Name;
        else
            monoGains.push_back(gain);
    }
    ASSERT_FALSE(monoGains.empty());
    std::sort(monoGains.begin(), monoGains.end());
    const double typical = monoGains[monoGains.size() / 2];
    for (double gain : monoGains) EXPECT_NEAR(gain, typical, 2.0);
}

} // namespace
