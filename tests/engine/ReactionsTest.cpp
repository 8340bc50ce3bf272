#include "EngineTestGame.h"

namespace {

// Mordi plays; the computer activates launch pads, which draws nothing in planning.
class Reactions : public EngineTest {
protected:
    void SetUp() override {
        Open(3);
        QuietComputers();
    }
    void Target(int k, int territory, int city) {
        EXPECT_EQ(Land(k).TargetTerritory, territory) << k;
        EXPECT_EQ(Land(k).TargetCity, city) << k;
    }
};

TEST_F(Reactions, FactoryTwiceTurnsEveryLivingTerritoryOnThePlayer) {
    random.Add({{3, 0}, {3, 0}});
    NoFire(6); // the first action after the choice never draws a reaction
    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());
    sound.Take();

    QuietComputers();
    Land(6).PlannedActivity = Activity::Attack;
    Inhabitants(3, 2) = 0;
    Inhabitants(3, 4) = 0;
    random.Add({{3, 1}, {3, 1}}); // the player's factory
    AttackAttempt(0, 0, 0);       // Cyog aims at Quae's city 1
    random.Add(3, 0);             // and plans a factory next
    // Each living territory but the player draws cities until one of Mordi's is inhabited.
    random.Add({{5, 1}, {5, 0}});         // Quae: city 2 is empty, then city 1
    random.Add({{5, 3}, {5, 1}, {5, 4}}); // Zaey: city 4, city 2 empty; city 5
    random.Add(5, 2);                     // Xaib
    random.Add(5, 0);                     // Barec
    random.Add(5, 4);                     // Cyog
    NoFire(6);
    random.Add(200, 0); // Cyog's attack lands on Mordi's city 5

    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    Target(1, 3, 1);
    Target(2, 3, 5);
    Target(4, 3, 3);
    Target(5, 3, 1);
    Target(6, 3, 5);
    EXPECT_EQ(Inhabitants(3, 5), 950);
    EXPECT_EQ(Inhabitants(1, 1), 250) << "the attack went to the player instead";
    EXPECT_EQ(form.TyText.Text, "Cyog bombing Mordi, 50.000 inhab. died");
    EXPECT_EQ(form.IsText.Text, "Quae activates a launch pad") << "launch pads go ahead";
    EXPECT_EQ(sound.Take(), (Sounds{"once 5", "once 8"}));
}

TEST_F(Reactions, PropagandaTwiceTurnsTerritoriesOnePerTenOnThePlayer) {
    WipeOut(4);
    form.Propaganda.OnClick();
    NoFire(5);
    random.Add({{3, 0}, {100, 0}}); // on Cyog's city 1: 10 move to Mordi's city 1
    ClickCity(6, 1);
    ASSERT_EQ(Inhabitants(3, 1), 260);
    sound.Take();

    QuietComputers();
    Land(1).PlannedActivity = Activity::Attack;
    form.Propaganda.OnClick();
    AttackAttempt(0, 1, 0); // Quae aims at Zaey's city 1
    random.Add(3, 0);
    // One draw per territory; a 1 retargets only a living computer territory.
    random.Add({{10, 1}, {5, 0}}); // Quae: to Mordi's city 1
    random.Add(10, 0);             // Zaey
    random.Add(10, 1);             // Mordi, the player
    random.Add(10, 1);             // Xaib, wiped out
    random.Add(10, 5);             // Barec
    random.Add({{10, 1}, {5, 1}}); // Cyog: to Mordi's city 2, but it activates a pad
    NoFire(5);
    random.Add({{3, 2}, {100, 5}}); // the player on Zaey's city 1: 15 move
    random.Add(200, 10);            // Quae's attack on Mordi's city 1: 60 dead

    ClickCity(2, 1);

    Target(1, 3, 1);
    Target(2, 1, 1);
    Target(5, 1, 1);
    Target(6, 3, 2);
    EXPECT_EQ(Land(4).TargetTerritory, 1);
    EXPECT_EQ(Inhabitants(2, 1), 485);
    EXPECT_EQ(Inhabitants(3, 1), 215) << "the propaganda of victim 2 comes before victim 3";
    EXPECT_EQ(form.IsText.Text, "Quae bombing Mordi, 60.000 inhab. died");
    EXPECT_EQ(form.SvText.Text, "Mordi got 15.000 new inhab. from Zaey");
    EXPECT_EQ(form.TyText.Text, "Cyog activates a launch pad");
    EXPECT_EQ(sound.Take(), (Sounds{"once 2", "once 8"}));
}

} // namespace
