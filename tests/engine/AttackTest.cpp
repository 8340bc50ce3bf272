/*
 * Checks how bombing takes inhabitants from a city, names the dead in the attacker's message and
 * chooses a sound by who the player is. The parameterized cases and the second-attacker test call
 * ResolveAttack straight on a prepared game, while the other tests run whole steps through the
 * timer tick and a city click. Targets, city counts and draws have to be in place before the step,
 * because the step uses them up.
 */
#include "EngineTestGame.h"
#include "engine/StepPhases.h"

#include <string>

namespace {

struct AttackCase {
    const char* name;
    int player;
    int before; // inhabitants of Zaey's city 3
    // The dead are 50 plus this draw, capped at what the city holds: 199 gives 249, and 0 gives
    // 50, or only 30 in a city of 30.
    int draw;   // of 0..199
    int dead;
    Sounds sounds;
};

class QuaeBombsZaey : public EngineTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(QuaeBombsZaey, KillsUpToWhatTheCityHoldsAndSaysSo) {
    const AttackCase& c = GetParam();
    Open(c.player);
    Land(1).TargetTerritory = 2;
    Land(1).TargetCity = 3;
    Inhabitants(2, 3) = c.before;
    random.Add(200, c.draw);

    ResolveAttack(game, 1, 2);

    EXPECT_EQ(Inhabitants(2, 3), c.before - c.dead);
    EXPECT_EQ(game.StepMessages[1],
              "Quae bombing Zaey, " + std::to_string(c.dead) + ".000 inhab. died");
    EXPECT_EQ(sound.Take(), c.sounds);
    // The fire picture is placed relative to the bombed city's picture, so a moved icon takes its
    // fire along.
    EXPECT_EQ(form.IsEld.Top, form.No3.Top + 25);
    EXPECT_EQ(form.IsEld.Left, form.No3.Left + 10);
    EXPECT_EQ(game.StepMessages[2], "") << "the victim's own slot is untouched";
}

// Sound 0 goes with the player's own attack and with the demo, 8 with an attack on the player, and
// a player who is neither side hears nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaeBombsZaey,
    ::testing::Values(AttackCase{"MostOfAFullCity", 0, 1000, 199, 249, {"once 0"}},
                      AttackCase{"TheFewest", 0, 1000, 0, 50, {"once 0"}},
                      AttackCase{"NoMoreThanLiveThere", 0, 30, 0, 30, {"once 0"}},
                      AttackCase{"NobodyOnARuinButStillHeard", 0, 0, 120, 0, {"once 0"}},
                      AttackCase{"ThePlayerLaunches", 1, 500, 50, 100, {"once 0"}},
                      AttackCase{"ThePlayerIsHit", 2, 500, 50, 100, {"once 8"}},
                      AttackCase{"ThePlayerLooksOn", 3, 500, 50, 100, {}}),
    [](const ::testing::TestParamInfo<AttackCase>& info) { return info.param.name; });

TEST_F(EngineTest, ASecondAttackerFindsOnlyWhatTheFirstLeft) {
    Open(0);
    for (int j : {1, 3}) {
        Land(j).TargetTerritory = 2;
        Land(j).TargetCity = 4;
    }
    Inhabitants(2, 4) = 100;
    // The first draw would kill 150 and is capped at the 100 living there; the second would kill
    // 249 but finds nobody.
    random.Add({{200, 100}, {200, 199}});

    ResolveAttack(game, 1, 2);
    ResolveAttack(game, 3, 2);

    EXPECT_EQ(Inhabitants(2, 4), 0);
    EXPECT_EQ(game.StepMessages[1], "Quae bombing Zaey, 100.000 inhab. died");
    EXPECT_EQ(game.StepMessages[3], "Mordi bombing Zaey, 0.000 inhab. died");
    EXPECT_EQ(sound.Take(), (Sounds{"once 0", "once 0"}));
}

// Steps can come faster than the animation that clears a wiped-out territory's activity.
TEST_F(EngineTest, AWipedOutTerritoryNoLongerActs) {
    Open(0);
    // This has to come before WipeOut, since it plans a launch pad for the dead territories too
    // and WipeOut sets their plan back to None.
    QuietComputers();
    WipeOut(2);
    Land(2).CurrentActivity = Activity::Attack; // as its last step left it
    Land(2).TargetTerritory = 1;
    Land(2).TargetCity = 1;
    WipeOut(4);
    Land(4).CurrentActivity = Activity::Propaganda;
    Land(4).TargetTerritory = 1;
    Land(4).TargetCity = 2;
    // Only the four living territories draw for fire, and nothing is scripted for an action by the
    // two dead ones.
    NoFire(4);

    game.DatorTimerTimer();
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(Inhabitants(1, 1), 250);
    EXPECT_EQ(Inhabitants(1, 2), 1000);
    EXPECT_EQ(form.NoText.Text, "Zaey ...wiped out...");
    EXPECT_EQ(form.FiText.Text, "Xaib ...wiped out...");
}

// A click on a ruin under Attack is a full step that kills nobody.
TEST_F(EngineTest, TheRuinClickedUnderAttackIsAFullStep) {
    Open(3);
    QuietComputers();
    MakeRuin(6, 4);
    PressAttack();
    NoFire(6);
    random.Add(200, 77);

    ClickCity(6, 4);

    EXPECT_EQ(form.SvText.Text, "Mordi bombing Cyog, 0.000 inhab. died");
    EXPECT_EQ(form.Ty4.Bitmap, PictureId::Hus0);
    EXPECT_EQ(Land(6).Cities[4].IconLevel, 0);
    EXPECT_EQ(sound.Take(), Sounds{"once 0"});
    EXPECT_EQ(game.MapLinesPending, 1);
}

} // namespace
