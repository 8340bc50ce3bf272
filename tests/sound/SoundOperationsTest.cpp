// The three sound operations and the one-voice rule, heard through the real mixer: each case
// drives the port and compares what was rendered with renders of single sounds made in the
// same run.

#include "LoopbackMix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace {

enum class Op { Once, Loop, Stop, Wait };
struct Step {
    Op op;
    int sound; // frames to render for Wait
};
Step Once(int n) {
    return {Op::Once, n};
}
Step Loop(int n) {
    return {Op::Loop, n};
}
Step Stop(int n) {
    return {Op::Stop, n};
}
Step Wait(int frames) {
    return {Op::Wait, frames};
}

// A reference render: the sound started alone with PlaySoundOnce or PlaySoundLooping.
enum class Alone { Once, Loop };
// A part can enter its reference midway: a loop stopped after 5000 frames and started again is
// expected as the loop reference from frame 5000.
struct Part {
    Alone how;
    int sound;
    int from; // frame of the reference where this span starts
};
// What is heard from frame `at` for `length` frames: the sum of the parts, or silence.
struct Span {
    int at;
    int length;
    std::vector<Part> parts;
};

// The spans need not cover the whole render. Frames that no span names, such as those around a
// sound's end, are not compared.
struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<Span> heard;
};

constexpr int Hit = 12, Reload = 11, Pain = 15, Cry = 13, Gun = 9;
// Lengths are in frames, the unit that Wait and the spans use.
const int LHit = LoopbackMix::LengthOf(Hit);
const int LReload = LoopbackMix::LengthOf(Reload);
const int LPain = LoopbackMix::LengthOf(Pain);
const int LGun = LoopbackMix::LengthOf(Gun);
// Interpolation reaches a few frames past a sound's end (or into its start when looping).
constexpr int Edge = 8;

// Renders a reference on first use and keeps it for the later cases. The returned reference stays
// valid while others are added, because a std::map does not move its elements.
const std::vector<float>& Reference(Alone how, int sound) {
    static std::map<std::pair<Alone, int>, std::vector<float>> cache;
    auto found = cache.find({how, sound});
    if (found != cache.end()) return found->second;
    LoopbackMix mix;
    if (how == Alone::Once)
        mix.Sound().PlaySoundOnce(static_cast<SoundId>(sound));
    else
        mix.Sound().PlaySoundLooping(static_cast<SoundId>(sound));
    // Long enough for the table's loops, which run a little over two lengths, and for a sound that
    // is compared over the length of another, as Hit is over the length of Gun. A span that runs
    // past the end fails the index check in the test.
    mix.Render(3 * LoopbackMix::LengthOf(sound) + 40000);
    return cache[{how, sound}] = mix.Heard();
}

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SoundOperations : public testing::TestWithParam<Case> {};

// Runs all the steps first and compares afterwards. Only Wait renders, so operations between two
// waits take effect at the same frame, and a span's position is the sum of the waits before it:
// Wait(5000), Stop, Wait(3000), Loop puts the resumed loop at frame 8000.
TEST_P(SoundOperations, AreHeardAsTheReferencesPredict) {
    const Case& c = GetParam();
    LoopbackMix mix;
    for (const Step& step : c.steps) {
        switch (step.op) {
        case Op::Once:
            // The number is cast unchecked on purpose of the table's last case, which hands -1, 17
            // and 99 to the port.
            mix.Sound().PlaySoundOnce(static_cast<SoundId>(step.sound));
            break;
        case Op::Loop:
            mix.Sound().PlaySoundLooping(static_cast<SoundId>(step.sound));
            break;
        case Op::Stop:
            mix.Sound().StopSound(static_cast<SoundId>(step.sound));
            break;
        case Op::Wait:
            mix.Render(step.sound);
            break;
        }
    }
    const std::vector<float>& heard = mix.Heard();
    for (const Span& span : c.heard) {
        // Samples are interleaved stereo, two per frame. A fatal check, because the loop below
        // indexes the render without looking at its size.
        ASSERT_LE(static_cast<std::size_t>(span.at + span.length) * 2, heard.size())
            << "render too short";
        double worst = 0, expectedEnergy = 0;
        int worstFrame = -1;
        for (int i = 0; i < span.length; ++i)
            for (int ch = 0; ch < 2; ++ch) {
                // Stays 0 when the span has no parts, so the same comparison then demands silence.
                double expected = 0;
                for (const Part& part : span.parts) {
                    const std::vector<float>& ref = Reference(part.how, part.sound);
                    // For example, frame 10 of a span whose part starts at 5000 reads, on the
                    // second channel, sample 5010 * 2 + 1 = 10021.
                    const auto index =
                        static_cast<std::size_t>(part.from + i) * 2 + static_cast<std::size_t>(ch);
                    ASSERT_LT(index, ref.size());
                    expected += ref[index];
                }
                expectedEnergy += expected * expected;
                const double difference = std::abs(heard[static_cast<std::size_t>(span.at + i) * 2 +
                                                         static_cast<std::size_t>(ch)] -
                                                   expected);
                if (difference > worst) worst = difference, worstFrame = span.at + i;
            }
        // Guards against an empty success: if the references were silent, a silent mix would match
        // them. The energy is summed over both channels of the whole span.
        if (!span.parts.empty()) {
            EXPECT_GT(expectedEnergy, 1.0) << "span at " << span.at << " expects near silence";
        }
        EXPECT_LE(worst, 1e-5) << "span at " << span.at << " (length " << span.length
                               << "): worst difference at frame " << worstFrame;
    }
}

// A single Once is checked against the Loop reference and a Loop against the Once reference, since
// a render compared with its own kind would prove little. Around each end or loop seam, Edge
// frames are left out on both sides: the second round of Pain is compared from LPain + 8 for LPain
// - 16 frames, starting at frame 8 of the reference. The case names become test names, so they
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundOperations,
    testing::Values(
        Case{"OncePlaysToItsEndThenSilence",
             {Once(Hit), Wait(LHit + 3000)},
             {{0, LHit - Edge, {{Alone::Loop, Hit, 0}}}, {LHit + Edge, 2900, {}}}},
        Case{"OnceAgainRestartsFromTheBeginningWithOneVoice",
             {Once(Hit), Wait(2000), Once(Hit), Wait(LHit + 1000)},
             {{0, 2000, {{Alone::Once, Hit, 0}}}, {2000, LHit + 900, {{Alone::Once, Hit, 0}}}}},
        Case{"LoopingStartsAtTheBeginningAndGoesRound",
             {Loop(Pain), Wait(3 * LPain)},
             {{0, LPain - Edge, {{Alone::Once, Pain, 0}}},
              {LPain + Edge, LPain - 2 * Edge, {{Alone::Once, Pain, Edge}}},
              {2 * LPain + Edge, LPain - 2 * Edge, {{Alone::Once, Pain, Edge}}}}},
        Case{"LoopingResumesWhereStopLeftIt",
             {Loop(Reload), Wait(5000), Stop(Reload), Wait(3000), Loop(Reload), Wait(2 * LReload)},
             {{0, 5000, {{Alone::Loop, Reload, 0}}},
              {5000, 3000, {}},
              {8000, 2 * LReload, {{Alone::Loop, Reload, 5000}}}}},
        Case{"LoopingAgainWhileLoopingChangesNothing",
             {Loop(Reload), Wait(4000), Loop(Reload), Wait(8000)},
             {{0, 12000, {{Alone::Loop, Reload, 0}}}}},
        Case{"LoopingASoundPlayingOnceContinuesAndLoopsIt",
             {Once(Pain), Wait(2000), Loop(Pain), Wait(2 * LPain)},
             {{0, 2000 + 2 * LPain, {{Alone::Loop, Pain, 0}}}}},
        Case{"OnceAfterAStoppedLoopStartsOverAndDoesNotLoop",
             {Loop(Hit), Wait(3000), Stop(Hit), Once(Hit), Wait(LHit + 2000)},
             {{0, 3000, {{Alone::Loop, Hit, 0}}},
              {3000, LHit - Edge, {{Alone::Once, Hit, 0}}},
              {3000 + LHit + Edge, 1900, {}}}},
        Case{"StopOfASilentSoundDoesNothingAndItsLoopStartsAtTheBeginning",
             {Stop(Hit), Wait(1000), Loop(Hit), Wait(LHit)},
             {{0, 1000, {}}, {1000, LHit, {{Alone::Loop, Hit, 0}}}}},
        Case{"DifferentSoundsPlayTogether",
             {Once(Gun), Once(Hit), Wait(LGun)},
             {{0, LGun, {{Alone::Once, Gun, 0}, {Alone::Once, Hit, 0}}}}},
        Case{"StartingAnotherSoundDoesNotCutTheFirst",
             {Once(Gun), Wait(4000), Once(Cry), Wait(LGun)},
             {{0, 4000, {{Alone::Once, Gun, 0}}},
              {4000, LGun - 4000, {{Alone::Once, Gun, 4000}, {Alone::Once, Cry, 0}}}}},
        Case{"StoppingOneSoundLeavesTheOthersPlaying",
             {Loop(Reload), Once(Gun), Wait(3000), Stop(Reload), Wait(3000)},
             {{0, 3000, {{Alone::Loop, Reload, 0}, {Alone::Once, Gun, 0}}},
              {3000, 3000, {{Alone::Once, Gun, 3000}}}}},
        Case{"NumbersOutsideTheCatalogueAreIgnored",
             {Once(-1), Loop(17), Stop(99), Once(Hit), Wait(LHit)},
             {{0, LHit, {{Alone::Once, Hit, 0}}}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
