/*
 * Scripts the random draws so that a fire strikes a chosen territory, then checks what it destroys
 * and what the next step does. Each test opens a game, gives the computers their plans, queues the
 * draws in the order the step will use them, and only then clicks or fires the timer. The form,
 * the land records and the recorded sounds show the result.
 */
#include "EngineTestGame.h"

#include <string>

namespace {

// The fire draws of phase 7 with the fire striking territory `burning` only.
void FireAt(ScriptedRandom& random, int burning, int alive = TerritoryCount) {
    // A 5 starts the fire and a 0 does not. With burning 0 no k matches, so the draws are queued
    // but nothing burns.
    for (int k = 1; k <= alive; ++k) random.Add(30, k == burning ? 5 : 0);
}

class WarehouseFire : public EngineTest {
protected:
    void ExpectBurnt(int k, const std::string& message) {
        EXPECT_EQ(Land(k).CurrentActivity, Activity::Fire);
        EXPECT_EQ(Land(k).Bombs, 0);
        EXPECT_EQ(Land(k).LaunchPads, 0);
        EXPECT_EQ(Land(k).ActivityMarker->Bitmap, PictureId::Eld);
        EXPECT_EQ(Land(k).ActivityMarker2->Bitmap, PictureId::Eld2);
        EXPECT_EQ(game.form.Territories[k].StatusLine->Text, message);
    }
};

TEST_F(WarehouseFire, InThePlayersTerritoryCancelsItsAttackAndTheSpentBomb) {
    Open(3);
    QuietComputers();
    PressAttack();
    // No draw from 200 for the dead is queued after these, because the burnt player's attack never
    // gets that far.
    FireAt(random, 3);

    ClickCity(6, 2);

    ExpectBurnt(3, "Mordi\u00B4s warehouse has burning down");
    EXPECT_EQ(Inhabitants(6, 2), 1000) << "the attack does not take place";
    EXPECT_EQ(form.SvEld.Top, -100);
    EXPECT_EQ(Land(3).PlannedActivity, Activity::LaunchPad);
    EXPECT_FALSE(form.BombRamp.Enabled);
    EXPECT_FALSE(form.Anfall.Enabled);
    EXPECT_EQ(form.Bomber.Text, "0");
    EXPECT_EQ(form.Ramper.Text, "0");
    EXPECT_EQ(sound.Take(), Sounds{"once 1"});
}

TEST_F(WarehouseFire, InThePlayersFactoryStepBurnsTheNewProductionToo) {
    Open(3);
    QuietComputers();
    form.BombRamp.Enabled = false;
    // Each 2 makes three, so three bombs and three pads are added before the fire takes the whole
    // stock.
    random.Add({{3, 2}, {3, 2}});
    FireAt(random, 3);

    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    ExpectBurnt(3, "Mordi\u00B4s warehouse has burning down");
    EXPECT_FALSE(form.BombRamp.Enabled) << "enabled by the production, disabled by the fire";
    EXPECT_EQ(form.Bomber.Text, "0");
    EXPECT_EQ(sound.Take(), Sounds{"once 1"});

    // The next Factory follows a launch pad, as the fire left it: no reaction is drawn.
    QuietComputers();
    // Each 0 makes one, and the burnt stock was 0, hence exactly one bomb below.
    random.Add({{3, 0}, {3, 0}});
    FireAt(random, 0);
    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(Land(3).Bombs, 1);
    EXPECT_TRUE(form.BombRamp.Enabled);
    EXPECT_EQ(form.SvText.Text, "Mordi is building");
}

struct ComputerFireCase {
    int player;
    Sounds sounds;
};

class ComputerFire : public WarehouseFire,
                     public ::testing::WithParamInterface<ComputerFireCase> {};

TEST_P(ComputerFire, DuringALaunchPadReplacesItAndTheAttackNeverComes) {
    const int p = GetParam().player;
    Open(p);
    // The player, if any, activates a launch pad as well: no draws of its own.
    const auto step = [&] {
        if (p == 0)
            game.DatorTimerTimer();
        else
            Click(form.BombRamp);
        EXPECT_TRUE(checker.AfterStep());
    };
    QuietComputers();
    FireAt(random, 4);
    step();

    ExpectBurnt(4, "Xaib\u00B4s warehouse has burning down");
    // A launch pad would normally be followed by Attack; the fire puts Factory in its place.
    EXPECT_EQ(Land(4).PlannedActivity, Activity::Factory);
    EXPECT_EQ(sound.Take(), GetParam().sounds);

    QuietComputers();
    // Set after QuietComputers, which gives the computers launch pads to activate.
    Land(4).PlannedActivity = Activity::Factory;
    // Bombs, pads, next activity, and the extra draw that Xaib takes, where 1 keeps the plain
    // draw.
    random.Add({{3, 0}, {3, 0}, {2, 1}, {4, 1}});
    FireAt(random, 0);
    step();
    EXPECT_EQ(Land(4).CurrentActivity, Activity::Factory);
    EXPECT_EQ(form.FiText.Text, "Xaib is building");
}

// With a player only its own launch pad is heard; in the demo all six sound in territory order,
// the fire fourth.
INSTANTIATE_TEST_SUITE_P(HeardOnlyWithoutPlayer, ComputerFire,
                         ::testing::Values(ComputerFireCase{1, {"once 4"}},
                                           ComputerFireCase{0,
                                                            {"once 4", "once 4", "once 4", "once 1",
                                                             "once 4", "once 4"}}));

} // namespace
