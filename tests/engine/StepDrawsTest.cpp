#include "EngineTestGame.h"

#include <string>

namespace {

using StepDraws = EngineTest;

// The factory row of a computer's planning: bombs, launch pads, next activity, and for
// Xaib and Barec the extra launch-pad draw.
void PlanFactory(ScriptedRandom& random, int k, int bombs, int pads, int next, int extra = 1) {
    random.Add({{3, bombs}, {3, pads}, {2, next}});
    if (k == 4 || k == 5) random.Add(4, extra);
}

TEST_F(StepDraws, FirstStepOfThePlayerBuildsEverywhere) {
    Open(3);
    random.Add({{3, 2}, {3, 0}}); // the player's factory: +3 bombs, +1 pad
    PlanFactory(random, 1, 0, 1, 0);
    PlanFactory(random, 2, 1, 2, 1);
    PlanFactory(random, 4, 2, 2, 0, 1); // 1 keeps the plain draw
    PlanFactory(random, 5, 0, 0, 0, 0); // anything else than 1 makes it a launch pad
    PlanFactory(random, 6, 2, 1, 1);
    NoFire(6);

    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    struct Expected {
        int bombs, pads;
        Activity planned;
    };
    const Expected expected[] = {{},
                                 {6, 5, Activity::Propaganda},
                                 {7, 6, Activity::LaunchPad},
                                 {8, 4, Activity::Factory},
                                 {8, 6, Activity::Propaganda},
                                 {6, 4, Activity::LaunchPad},
                                 {8, 5, Activity::LaunchPad}};
    const char* names[] = {"", "Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"};
    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(Land(k).Bombs, expected[k].bombs) << k;
        EXPECT_EQ(Land(k).LaunchPads, expected[k].pads) << k;
        EXPECT_EQ(Land(k).PlannedActivity, expected[k].planned) << k;
        EXPECT_EQ(Land(k).CurrentActivity, Activity::Factory) << k;
        EXPECT_EQ(game.form.Territories[k].StatusLine->Text, std::string(names[k]) + " is building")
            << k;
        EXPECT_EQ(Land(k).ActivityMarker->Bitmap, PictureId::Fabrik) << k;
        EXPECT_EQ(Land(k).ActivityMarker2->Bitmap, PictureId::Fabrik2) << k;
        EXPECT_EQ(Land(k).ActivityMarker->Top, HomePosition[k].Top) << k;
        EXPECT_EQ(Land(k).ActivityMarker->Left, HomePosition[k].Left) << k;
        EXPECT_EQ(game.form.Territories[k].InhabitantLabel->Text, "3250 th.") << k;
        EXPECT_EQ(game.form.Territories[k].StrengthGauge->Progress, 108) << k;
    }
    EXPECT_EQ(sound.Take(), Sounds{"once 5"}) << "only the player's own factory is heard";
    EXPECT_EQ(form.Bomber.Text, "8");
    EXPECT_EQ(form.Ramper.Text, "4");
    EXPECT_TRUE(form.BombRamp.Enabled);
    EXPECT_FALSE(form.Anfall.Enabled);
    EXPECT_FALSE(form.PanelKarta.Enabled);
    EXPECT_EQ(form.ValText.Text, "");
    EXPECT_EQ(game.MapLinesPending, 1);
    EXPECT_FALSE(form.DatorTimer.Enabled());
    EXPECT_FALSE(form.SpelHastighet.Visible);
    EXPECT_EQ(game.PlayerTerritory, 3);
}

TEST_F(StepDraws, DemoStepPlansAllSixAndHearsEveryFactory) {
    Open(0);
    for (int k = 1; k <= TerritoryCount; ++k) PlanFactory(random, k, 0, 0, 1, 2);
    NoFire(6);

    game.DatorTimerTimer();
    EXPECT_TRUE(checker.AfterStep());

    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(Land(k).Bombs, 6) << k;
        EXPECT_EQ(Land(k).LaunchPads, 4) << k;
        EXPECT_EQ(Land(k).PlannedActivity, Activity::LaunchPad) << k;
    }
    EXPECT_EQ(sound.Take(), Sounds(6, "once 5"));
    EXPECT_TRUE(form.DatorTimer.Enabled());
    EXPECT_TRUE(form.SpelHastighet.Visible);
    for (const Button* b : form.ActivityButtons) EXPECT_FALSE(b->Enabled) << b->Name;
}

// Mordi attacks Cyog's city 2 while the computer propagandises, attacks twice (once
// striking back at the player, once deflected from the player), builds and activates a
// launch pad.
TEST_F(StepDraws, EveryPhaseDrawsInItsOrderInAStepWithAPlayer) {
    Open(3);
    Land(1).PlannedActivity = Activity::Propaganda;
    Land(2).PlannedActivity = Activity::Attack;
    Land(4).PlannedActivity = Activity::LaunchPad;
    Land(5).PlannedActivity = Activity::Factory;
    Land(6).PlannedActivity = Activity::Attack;
    PressAttack();
    ASSERT_EQ(Land(3).Bombs, 4);

    // Quae's propaganda search: r, target Barec, city 1; next activity drawn, then kept.
    random.Add({{2, 0}, {6, 4}, {5, 0}, {3, 0}, {4, 1}});
    // Zaey's attack search draws the player, then draws again on 1: Cyog, city 2.
    random.Add({{2, 0}, {6, 2}, {2, 1}, {6, 5}, {5, 1}, {3, 2}});
    // Barec builds.
    PlanFactory(random, 5, 0, 2, 0, 1);
    // Cyog strikes back at the player, who aims at it: no territory draw.
    random.Add({{2, 1}, {5, 0}, {3, 0}});
    NoFire(6);
    random.Add(200, 100);            // Cyog on Mordi's city 1: 150 dead
    random.Add({{3, 0}, {100, 89}}); // Quae on Barec: success, 99 move
    random.Add(200, 199);            // Zaey on Cyog's city 2: 249 dead
    random.Add(200, 0);              // then Mordi on the same city: 50 dead

    ClickCity(6, 2);

    EXPECT_EQ(Land(1).TargetTerritory, 5);
    EXPECT_EQ(Land(1).PlannedActivity, Activity::Factory);
    EXPECT_EQ(Land(2).TargetTerritory, 6);
    EXPECT_EQ(Land(2).TargetCity, 2);
    EXPECT_EQ(Land(2).Bombs, 4);
    EXPECT_EQ(Land(2).PlannedActivity, Activity::LaunchPad);
    EXPECT_EQ(Land(4).LaunchPads, 2);
    EXPECT_EQ(Land(4).PlannedActivity, Activity::Attack);
    EXPECT_EQ(Land(5).PlannedActivity, Activity::Propaganda);
    EXPECT_EQ(Land(6).TargetTerritory, 3);
    EXPECT_EQ(Land(6).Bombs, 4);
    EXPECT_EQ(Land(6).PlannedActivity, Activity::Factory);
    EXPECT_EQ(Land(3).CurrentActivity, Activity::Attack);

    EXPECT_EQ(Inhabitants(3, 1), 100);
    EXPECT_EQ(Inhabitants(5, 1), 151);
    EXPECT_EQ(Inhabitants(1, 1), 349);
    EXPECT_EQ(Inhabitants(6, 2), 701);

    EXPECT_EQ(form.IsText.Text, "Quae got 99.000 new inhab. from Barec");
    EXPECT_EQ(form.NoText.Text, "Zaey bombing Cyog, 249.000 inhab. died");
    EXPECT_EQ(form.SvText.Text, "Mordi bombing Cyog, 50.000 inhab. died");
    EXPECT_EQ(form.FiText.Text, "Xaib activates a launch pad");
    EXPECT_EQ(form.DeText.Text, "Barec is building");
    EXPECT_EQ(form.TyText.Text, "Cyog bombing Mordi, 150.000 inhab. died");
    EXPECT_EQ(sound.Take(), (Sounds{"once 8", "once 0"}));

    EXPECT_EQ(form.TyEld.Top, form.Sv1.Top + 25);
    EXPECT_EQ(form.TyEld.Left, form.Sv1.Left + 10);
    EXPECT_EQ(form.SvEld.Top, form.Ty2.Top + 25);
    EXPECT_EQ(form.SvEld.Left, form.Ty2.Left + 10);
    EXPECT_EQ(form.NoEld.Top, form.Ty2.Top + 25) << "the later attacker's fire sits there too";
    EXPECT_EQ(form.DeMan.Top, form.Is1.Top + 25);
    EXPECT_EQ(form.DeMan.Left, form.Is1.Left);
    EXPECT_EQ(form.IsEld.Top, -100);
    EXPECT_EQ(form.FiAkt.Bitmap, PictureId::Ramp);
    EXPECT_EQ(form.SvAkt.Bitmap, PictureId::Bomb);
    EXPECT_EQ(form.SvAkt2.Bitmap, PictureId::Bomb2);
    EXPECT_EQ(form.IsAkt.Bitmap, PictureId::Antenn);
    EXPECT_EQ(Land(3).Cities[1].IconLevel, 1);
    EXPECT_EQ(form.Bomber.Text, "4");
}

TEST_F(StepDraws, AttackSearchGivesUpAfterAThousandMisses) {
    Open(0);
    QuietComputers();
    Land(2).PlannedActivity = Activity::Attack;
    for (int attempt = 0; attempt < 1000; ++attempt) AttackAttempt(attempt % 2, 1, attempt % 5);
    NoFire(6);

    game.DatorTimerTimer();
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(Land(2).PlannedActivity, Activity::Factory);
    EXPECT_EQ(Land(2).CurrentActivity, Activity::Factory);
    EXPECT_EQ(Land(2).Bombs, 0);
    EXPECT_EQ(Land(2).LaunchPads, 0);
    EXPECT_EQ(form.NoText.Text, "Zaey is building");
    EXPECT_EQ(form.NoAkt.Bitmap, PictureId::Fabrik);
    EXPECT_EQ(sound.Take(), (Sounds{"once 4", "once 5", "once 4", "once 4", "once 4", "once 4"}));
    EXPECT_EQ(Land(1).LaunchPads, 2) << "the others use a pad each";
}

// Quae plays against Zaey alone. Zaey may spread propaganda to Quae only while Quae aims at
// it; a Factory leaves Quae aiming at nothing, so the search draws Quae's target itself.
class LastTwo : public EngineTest {
protected:
    void SetUp() override {
        Open(1);
        for (int k = 3; k <= TerritoryCount; ++k) WipeOut(k);
        Land(2).PlannedActivity = Activity::Propaganda;
        random.Add({{3, 0}, {3, 0}}); // the player's factory
        AttackAttempt(0, 0, 0);       // Quae drawn while it aims elsewhere: turned to Zaey
        random.Add({{2, 1}, {6, 3}}); // Xaib, dead; Quae's target drawn next
    }
};

TEST_F(LastTwo, PropagandaSearchFailsWhileThePlayerAimsElsewhere) {
    random.Add({{6, 3}, {5, 0}}); // Quae aims at Xaib from now on
    for (int attempt = 2; attempt < 1000; ++attempt) AttackAttempt(1, 0, 2);
    NoFire(2);

    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(Land(1).TargetTerritory, 4);
    EXPECT_EQ(Land(2).PlannedActivity, Activity::Factory);
    EXPECT_EQ(Land(2).Bombs, 0);
    EXPECT_EQ(Land(2).LaunchPads, 0);
    EXPECT_EQ(form.NoText.Text, "Zaey is building");
    EXPECT_EQ(sound.Take(), Sounds{"once 5"});
}

TEST_F(LastTwo, PropagandaSearchFitsOnceThePlayersDrawnTargetIsIt) {
    random.Add({{6, 1}, {5, 0}}); // Quae now aims at Zaey
    random.Add({{2, 1}, {5, 0}}); // so Zaey aims back: Quae's city 1, without a draw
    random.Add({{3, 1}, {4, 0}}); // next activity, then Propaganda again
    NoFire(2);
    random.Add({{3, 0}, {5, 2}, {100, 0}}); // success; Zaey's city 3 receives

    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(Land(1).TargetTerritory, 2);
    EXPECT_EQ(Land(1).TargetCity, 3) << "the receiving city is drawn into the victim's record";
    EXPECT_EQ(Land(2).TargetTerritory, 1);
    EXPECT_EQ(Land(2).PlannedActivity, Activity::Propaganda);
    EXPECT_EQ(Inhabitants(1, 1), 240);
    EXPECT_EQ(Inhabitants(2, 3), 1010);
    EXPECT_EQ(form.NoText.Text, "Zaey got 10.000 new inhab. from Quae");
    EXPECT_EQ(form.IsText.Text, "Quae is building");
    EXPECT_EQ(form.IsMan.Top, form.No3.Top + 25);
    EXPECT_EQ(form.IsMan.Left, form.No3.Left);
    EXPECT_EQ(sound.Take(), (Sounds{"once 5", "once 3"}));
}

} // namespace
