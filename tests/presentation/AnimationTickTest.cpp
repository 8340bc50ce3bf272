/*
 * Checks what a tick of the animation timer does to the activity markers, the strokes on the map
 * and the sounds. Show gives a territory its activity and its target, StepDone marks a step as
 * finished, and AnimTimerTimer runs the tick. Before each tick the random draws are queued as
 * pairs of range and result, in the order the tick asks for them: flickers by territory, then the
 * bird, then the three war sounds. A tick that draws once too often or too seldom therefore falls
 * out of step with the queue.
 */
#include "OpenedGame.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class AnimationTick : public OpenedGame {
protected:
    // Every territory alive and building, so that each ticks with one flicker draw.
    void AllBuilding() {
        // The tests that need an attack or propaganda call this first and then overwrite single
        // territories with Show.
        for (int k = 1; k <= TerritoryCount; ++k) Show(k, Activity::Factory);
    }
    // The draws of a tick in which no territory attacks and no player is at war.
    void QuietTick(int flickers = TerritoryCount) {
        // One draw from 2 for each flickering territory, then one from 50 for the bird, where 0 is
        // silent. An attacker takes no flicker draw, so tests with one attacker pass
        // TerritoryCount - 1. No war draws are queued, so this fits only ticks that ask for none.
        random.Repeat(flickers, 2, 0);
        random.Add(50, 0);
        game.AnimTimerTimer();
    }
};

// warHeard is the expected outcome: the war sounds need both a player's territory and a hidden
// winner panel.
struct MixCase {
    const char* name;
    int player;
    bool winnerShown;
    bool warHeard;
};

class MixedTerritories : public AnimationTick, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixedTerritories, DrawInTerritoryOrderThenBirdsThenWar) {
    const MixCase& c = GetParam();
    LandPost& dead = game.TerritoryTable[1];
    Show(1, Activity::Propaganda, 3,
         1); // left over from its last step: no line, no action any more
    dead.Alive = 0;
    dead.PlannedActivity = Activity::Attack;
    Show(2, Activity::Attack, 6, 2);
    Show(3, Activity::Propaganda, 1, 3);
    Show(4, Activity::Factory);
    Show(5, Activity::LaunchPad);
    Show(6, Activity::Fire);
    game.PlayerTerritory = c.player;
    game.form.PanelFlagg.Visible = c.winnerShown;
    StepDone();

    Form& f = game.form;
    // Each visibility starts opposite to what the tick must leave.
    f.IsAkt2.Visible = false;
    f.NoAkt2.Visible = false;
    f.SvAkt2.Visible = true;
    f.FiAkt2.Visible = false;
    f.DeAkt2.Visible = true;
    f.TyAkt2.Visible = false;

    // Five flickers serve six territories, because the attacking territory 2 draws none while the
    // dead territory 1 still does. A 1 shows the second marker and a 0 hides it, so territories 1,
    // 3, 4, 5 and 6 end up shown, hidden, shown, hidden, shown. The bird's 2 starts "loop 7".
    random.Add({{2, 1}, {2, 0}, {2, 1}, {2, 0}, {2, 1}, {50, 2}});
    if (c.warHeard) random.Add({{200, 1}, {200, 2}, {300, 3}});
    game.AnimTimerTimer();
    random.ExpectDone();

    EXPECT_TRUE(f.IsAkt2.Visible);
    EXPECT_TRUE(f.NoAkt2.Visible) << "the launch tower of an attack stands without a draw";
    EXPECT_FALSE(f.SvAkt2.Visible);
    EXPECT_TRUE(f.FiAkt2.Visible);
    EXPECT_FALSE(f.DeAkt2.Visible);
    EXPECT_TRUE(f.TyAkt2.Visible);

    EXPECT_EQ(dead.PlannedActivity, Activity::None);
    EXPECT_EQ(dead.CurrentActivity, Activity::None);
    // The target Ty2 at Top 288, Left 558 lies above and to the right of the home at 296, 128, so
    // the first step goes 3 up and 3 right.
    EXPECT_EQ(f.NoAkt.Top, HomePosition[2].Top - 3);
    EXPECT_EQ(f.NoAkt.Left, HomePosition[2].Left + 3);
    EXPECT_EQ(f.Karta.Strokes.size(), 6u) << "a bombing and a propaganda line, none for the dead";
    EXPECT_EQ(game.MapLinesPending, 0);

    Strings expected{"loop 7"};
    if (c.warHeard) expected.insert(expected.end(), {"once 9", "once 10", "once 13"});
    EXPECT_EQ(sound.Take(), expected);
}

INSTANTIATE_TEST_SUITE_P(, MixedTerritories,
                         ::testing::Values(MixCase{"PlayerAtWar", 4, false, true},
                                           MixCase{"NoPlayer", 0, false, false},
                                           MixCase{"WinnerPanelShown", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTick, EachDrawPicksItsSound) {
    struct Case {
        int bird, gun, reload, cry;
        Strings sounds;
    };
    // Bird 1 and 2 start loops 6 and 7. The gun sounds only on 1 and the reload only on 2, so the
    // third row, with these two values swapped, hears neither. Cries 1 to 5 give sounds 11 to 15.
    // The last two rows try the upper ends of the ranges, which are silent.
    const Case cases[] = {
        {0, 0, 0, 0, {}},
        {1, 1, 2, 1, {"loop 6", "once 9", "once 10", "once 11"}},
        {2, 2, 1, 2, {"loop 7", "once 12"}},
        {3, 0, 0, 3, {"once 13"}},
        {0, 0, 0, 4, {"once 14"}},
        {0, 0, 0, 5, {"once 15"}},
        {49, 199, 199, 6, {}},
        {0, 0, 0, 299, {}},
    };
    AllBuilding();
    // Without a player's territory the tick would not ask for the three war draws queued below.
    game.PlayerTerritory = 2;
    for (const Case& c : cases) {
        random.Repeat(TerritoryCount, 2, 0);
        random.Add({{50, c.bird}, {200, c.gun}, {200, c.reload}, {300, c.cry}});
        game.AnimTimerTimer();
        EXPECT_EQ(sound.Take(), c.sounds)
            << "draws " << c.bird << ", " << c.gun << ", " << c.reload << ", " << c.cry;
    }
}

TEST_F(AnimationTick, BeforeTheFirstStepOnlyFlickersEmptyMarkers) {
    for (int tick = 0; tick < 3; ++tick) QuietTick();
    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(game.TerritoryTable[k].ActivityMarker2->Bitmap, PictureId::None);
        EXPECT_EQ(game.TerritoryTable[k].ActivityMarker->Top, HomePosition[k].Top);
    }
    EXPECT_TRUE(game.form.Karta.Strokes.empty());
    EXPECT_TRUE(sound.Take().empty());
}

TEST_F(AnimationTick, LinesHaveThreeStrokesMeetingOnTheCityEdge) {
    AllBuilding();
    Show(2, Activity::Attack, 6, 2);     // Zaey bombs Jimmade, Ty2 at Left 558, Top 288
    Show(3, Activity::Propaganda, 1, 3); // Mordi talks to Aptec, Is3 at Left 72, Top 146
    StepDone();
    QuietTick(TerritoryCount - 1);

    // The bombing line leaves the 40-pixel launch tower at home (128, 296); the propaganda
    // line takes its heights from the 40-pixel mast at (584, 48), not from the 15-pixel waves.
    const std::vector<Stroke> expected{
        {Colour::Black, 128, 326, 558, 318}, {Colour::Black, 128, 328, 558, 318},
        {Colour::White, 128, 327, 558, 318}, {Colour::Black, 584, 78, 72, 176},
        {Colour::Black, 584, 80, 72, 176},   {Colour::Black, 584, 79, 72, 176},
    };
    // Each line runs from the home's Left to the city's Left. Its strokes start 30, 32 and 31
    // pixels below the home's Top, here 296 + 30 = 326, then 328 and 327, and all end 30 below the
    // city's Top, 288 + 30 = 318. The middle stroke comes last and so lies over the outer two.
    EXPECT_EQ(game.form.Karta.Strokes, expected);

    QuietTick(TerritoryCount - 1);
    EXPECT_EQ(game.form.Karta.Strokes, expected) << "lines are drawn once per step";

    StepDone();
    QuietTick(TerritoryCount - 1);
    EXPECT_EQ(game.form.Karta.Strokes, expected) << "the next step draws them afresh";
}

TEST_F(AnimationTick, BuildingLaunchingAndBurningDrawNoLine) {
    // Each territory gets a valid target, so only its activity can be the reason that no line
    // appears.
    Show(1, Activity::Factory, 2, 1);
    Show(2, Activity::LaunchPad, 3, 1);
    Show(3, Activity::Fire, 4, 1);
    Show(4, Activity::None, 5, 1);
    Show(5, Activity::Factory, 6, 1);
    Show(6, Activity::Factory, 1, 1);
    StepDone();
    QuietTick();
    EXPECT_TRUE(game.form.Karta.Strokes.empty());
}

TEST_F(AnimationTick, AnAimWithoutATargetCityIsNotFollowed) {
    AllBuilding();
    // Two ways to have no target: 0 means none, and 7 lies past the last of the six territories.
    // The bomb must stay at home, though its launch tower still shows.
    Show(2, Activity::Attack, 0, 0);
    Show(3, Activity::Propaganda, 7, 6);
    StepDone();
    QuietTick(TerritoryCount - 1);
    EXPECT_EQ(game.form.NoAkt.Top, HomePosition[2].Top);
    EXPECT_EQ(game.form.NoAkt.Left, HomePosition[2].Left);
    EXPECT_TRUE(game.form.NoAkt2.Visible);
    EXPECT_TRUE(game.form.Karta.Strokes.empty());
}

struct FlightCase {
    const char* name;
    int attacker, territory, city;
    // Top and Left after each of the first three ticks.
    int path[3][2];
    // The two values each axis alternates between once the bomb has arrived.
    int jitterTop[2];
    int jitterLeft[2];
};

class BombFlight : public AnimationTick, public ::testing::WithParamInterface<FlightCase> {};

// Each axis moves 3 pixels per tick towards the corner on its own and never rests. Zaey's bomb
// goes from Left 128 to 128 + 143 * 3 = 557, one short of 558, then steps to 560 and back.
TEST_P(BombFlight, StepsThreePixelsPerAxisThenJittersOverTheCorner) {
    const FlightCase& c = GetParam();
    AllBuilding();
    Show(c.attacker, Activity::Attack, c.territory, c.city);
    StepDone();
    const Picture& bomb = *game.TerritoryTable[c.attacker].ActivityMarker;

    for (const auto& expected : c.path) {
        QuietTick(TerritoryCount - 1);
        EXPECT_EQ(bomb.Top, expected[0]);
        EXPECT_EQ(bomb.Left, expected[1]);
    }
    // The longest way is Xaib's, 712 - 169 = 543 pixels or 181 ticks, so after 250 ticks every
    // bomb has arrived on both axes.
    for (int tick = 3; tick < 250; ++tick) QuietTick(TerritoryCount - 1);
    for (int tick = 0; tick < 4; ++tick) {
        QuietTick(TerritoryCount - 1);
        EXPECT_TRUE(bomb.Top == c.jitterTop[0] || bomb.Top == c.jitterTop[1]) << bomb.Top;
        EXPECT_TRUE(bomb.Left == c.jitterLeft[0] || bomb.Left == c.jitterLeft[1]) << bomb.Left;
        const int top = bomb.Top, left = bomb.Left;
        QuietTick(TerritoryCount - 1);
        // Staying on one of the two allowed values would pass the checks above; a difference of 3
        // proves that the bomb alternates.
        EXPECT_EQ(std::abs(bomb.Top - top), 3);
        EXPECT_EQ(std::abs(bomb.Left - left), 3);
    }
    // Still the three strokes of a single line after more than 250 ticks, since only a new step
    // draws it again.
    EXPECT_EQ(game.form.Karta.Strokes.size(), 3u);
}

// From home (Top, Left) to the city's corner: Quae (104, 96) to Sv1 (100, 456), Xaib (288, 712)
// to Is5 (85, 169), Zaey (296, 128) to Ty2 (288, 558), Mordi (48, 584) to Fi1 (283, 672). The
// bomb ends 2 and 0, 1 and 0, 1 and 1, 1 and 1 pixels short of the corner.
INSTANTIATE_TEST_SUITE_P(
    , BombFlight,
    ::testing::Values(
        FlightCase{
            "QuaeOnDyert", 1, 3, 1, {{101, 99}, {98, 102}, {101, 105}}, {98, 101}, {456, 459}},
        FlightCase{
            "XaibOnCaturb", 4, 1, 5, {{285, 709}, {282, 706}, {279, 703}}, {84, 87}, {169, 172}},
        FlightCase{
            "ZaeyOnJimmade", 2, 6, 2, {{293, 131}, {290, 134}, {287, 137}}, {287, 290}, {557, 560}},
        FlightCase{
            "MordiOnIsmstoc", 3, 4, 1, {{51, 587}, {54, 590}, {57, 593}}, {282, 285}, {671, 674}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
