// The seventeen embedded recordings: their formats and lengths, and that the mixer plays each
// one as recorded, in its own format.

#include "LoopbackMix.h"
#include "RecordingSamples.h"
#include "assets/sounds/Mix.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Expected {
    std::string_view name;
    int rate, bits, channels;
    double seconds;
};

// The sound library as the game knows it.
constexpr Expected Library[RecordingCount] = {
    {"105mmcn1", 22050, 8, 2, 2.33},  {"Fire", 11025, 16, 1, 3.36},
    {"Indust_4", 11025, 8, 1, 2.54},  {"Indust_3", 11025, 8, 1, 1.97},
    {"Constr_5", 11025, 8, 1, 5.18},  {"Truck_1", 11025, 8, 1, 8.06},
    {"Birds_1", 11025, 8, 1, 4.0},    {"Birds_2", 11025, 8, 1, 2.0},
    {"Explomed", 11025, 16, 1, 3.71}, {"50_cal", 22050, 8, 2, 1.36},
    {"50clmgs1", 22050, 8, 2, 1.38},  {"Ladda", 13284, 8, 1, 0.6},
    {"Hit_c", 11025, 8, 1, 0.26},     {"Die_f", 11025, 8, 1, 0.47},
    {"Die_k", 11025, 8, 1, 0.59},     {"Plpain04", 11025, 8, 1, 0.41},
    {"Dunkidru", 11025, 8, 1, 192.0},
};

TEST(Recordings, HaveTheFormatsAndLengthsOfTheLibrary) {
    for (const Recording& r : Recordings) {
        const Expected& e = Library[r.Number];
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Rate, e.rate);
        EXPECT_EQ(r.Bits, e.bits);
        EXPECT_EQ(r.Channels, e.channels);
        EXPECT_NEAR(r.Seconds(), e.seconds, 0.51 / r.Rate) << "the nearest whole frame";
        EXPECT_EQ(RecordingData(r.Number).size(),
                  static_cast<std::size_t>(std::llround(e.seconds * e.rate)) * e.channels * e.bits /
                      8);
    }
    EXPECT_TRUE(RecordingData(-1).empty());
    EXPECT_TRUE(RecordingData(RecordingCount).empty());
}

// The effects and the music use the range of their format; the ambience is mixed lower (see
// MixTest) and is held to its loudness there.
TEST(Recordings, EffectsAndMusicAreLoudAndAllEndInSilence) {
    for (const Recording& r : Recordings) {
        SCOPED_TRACE(std::string(r.Name));
        const SoundRole role = RecordingRoles[static_cast<std::size_t>(r.Number)];
        const bool loud = role == SoundRole::Effect || role == SoundRole::Music;
        const std::span<const std::uint8_t> pcm = RecordingData(r.Number);
        double peak = 0, energy = 0;
        for (std::int64_t i = 0; i < r.Frames(); ++i)
            for (int ch = 0; ch < r.Channels; ++ch) {
                const double s = SampleOf(r, pcm, i, ch);
                peak = std::max(peak, std::abs(s));
                energy += s * s;
            }
        const double rms = std::sqrt(energy / static_cast<double>(r.Frames() * r.Channels));
        if (loud) {
            EXPECT_GT(peak, 0.7);
            EXPECT_GT(rms, 0.03);
        }
        for (int ch = 0; ch < r.Channels; ++ch)
            EXPECT_EQ(SampleOf(r, pcm, r.Frames() - 1, ch), 0.0);
    }
}

// The mixer plays each recording as it is stored: at the loopback's 22,050 Hz an 11,025 Hz
// recording gives exactly its samples on every second frame, a 22,050 Hz one on every frame;
// mono is heard alike on both sides, stereo keeps its sides. Ladda's rate is not a divisor,
// so for it only its length is checked.
TEST(Recordings, PlayInTheirOwnFormats) {
    for (const Recording& r : Recordings) {
        SCOPED_TRACE(std::string(r.Name));
        const std::int64_t frames = std::min<std::int64_t>(r.Frames(), 3 * r.Rate);
        LoopbackMix mix;
        mix.Sound().PlaySoundOnce(static_cast<SoundId>(r.Number));
        const int length = LoopbackMix::LengthOf(r.Number);
        mix.Render(r.Number == SoundNumber(SoundId::Music) ? 3 * LoopbackMix::Rate : length + 1000);
        const std::vector<float>& heard = mix.Heard();
        if (LoopbackMix::Rate % r.Rate != 0) {
            double before = 0, after = 0;
            for (int i = 0; i < length; ++i)
                before += std::abs(heard[2 * static_cast<std::size_t>(i)]);
            for (int i = length + 4; i < length + 1000; ++i)
                after += std::abs(heard[2 * static_cast<std::size_t>(i)]);
            EXPECT_GT(before, 100.0);
            EXPECT_EQ(after, 0.0);
            continue;
        }
        const int step = LoopbackMix::Rate / r.Rate;
        const std::span<const std::uint8_t> pcm = RecordingData(r.Number);
        // The gain the mixer gives a centred mono or a stereo source, from the loudest sample.
        std::int64_t loudest = 0;
        for (std::int64_t i = 0; i < frames; ++i)
            if (std::abs(SampleOf(r, pcm, i, 0)) > std::abs(SampleOf(r, pcm, loudest, 0)))
                loudest = i;
        const double gain =
            heard[static_cast<std::size_t>(loudest * step) * 2] / SampleOf(r, pcm, loudest, 0);
        EXPECT_GT(gain, 0.5);
        double worst = 0;
        for (std::int64_t i = 0; i < frames; ++i)
            for (int ch = 0; ch < 2; ++ch) {
                const double expected = gain * SampleOf(r, pcm, i, r.Channels == 2 ? ch : 0);
                worst = std::max(
                    worst, std::abs(heard[static_cast<std::size_t>(i * step) * 2 + ch] - expected));
            }
        EXPECT_LT(worst, 1e-4);
    }
}

} // namespace
