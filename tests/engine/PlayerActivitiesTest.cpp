/*
 * Follows the player's buttons, stock and map through the activities: which buttons each step
 * leaves enabled, when the map takes clicks, and what a chosen activity costs or aims at. Launch
 * pad and factory run a step at once, while Attack and Propaganda only open the map and leave the
 * step to the city click. Plans and fire draws therefore have to be set before the click that runs
 * the step, not before the one that arms it.
 */
#include "EngineTestGame.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Mordi plays against a computer that only activates launch pads and never burns.
class PlayerActivities : public EngineTest {
protected:
    void SetUp() override { Open(3); }
    // Call it once per step: it scripts six fire draws, which fits only while all six territories
    // live.
    void Quiet() {
        QuietComputers();
        NoFire(6);
    }
    LandPost& Player() { return Land(3); }
    std::string Enabled() {
        std::string shown;
        for (const Button* b : form.ActivityButtons) shown += b->Enabled ? '1' : '0';
        return shown;
    }
};

TEST_F(PlayerActivities, ButtonsAreEnabledAsTheGameGoes) {
    struct Moment {
        const char* what;
        std::function<void()> act;
        const char* enabled; // Bygg, Propaganda, BombRamp, Anfall
        bool mapOpen;
    };
    // The moments build on each other in one game, so their order counts. The third launch pad
    // uses up the stock and turns its button off, and the factory brings it back.
    const std::vector<Moment> moments = {
        {"launch pad with bombs in stock", [&] { Quiet(), Click(form.BombRamp); }, "1111", false},
        {"attack arms", [&] { Click(form.Anfall); }, "1110", true},
        {"the city click", [&] { Quiet(), random.Add(200, 0), ClickCity(6, 1); }, "1110", false},
        {"a second pad", [&] { Quiet(), Click(form.BombRamp); }, "1111", false},
        {"the last pad", [&] { Quiet(), Click(form.BombRamp); }, "1101", false},
        {"a factory",
         [&] {
             random.Add({{3, 0}, {3, 0}}), Quiet(), Click(form.Bygg);
         },
         "1111", false},
        {"propaganda", [&] { Click(form.Propaganda); }, "1111", true},
        {"a fire in the player's territory",
         [&] {
             QuietComputers();
             // Territories draw for fire in order, so the 5 in third place is Mordi's; it costs
             // the whole bomb stock and with it the Attack button.
             random.Add({{30, 0}, {30, 0}, {30, 5}, {30, 0}, {30, 0}, {30, 0}});
             ClickCity(6, 2);
         },
         "1100", false},
    };
    EXPECT_EQ(Enabled(), "1110") << "after the territory choice";
    for (const Moment& m : moments) {
        m.act();
        EXPECT_EQ(Enabled(), m.enabled) << m.what;
        EXPECT_EQ(form.PanelKarta.Enabled, m.mapOpen) << m.what;
    }
    ASSERT_EQ(Player().Bombs, 0);

    // A new game draws once from 0..4 for each territory.
    random.Repeat(TerritoryCount, 5, 0);
    game.NewGame();
    EXPECT_EQ(Enabled(), "0000") << "a new game";
}

TEST_F(PlayerActivities, AttackAbandonedForAFactoryCostsTheBomb) {
    Quiet();
    Click(form.BombRamp);
    Click(form.Anfall);
    EXPECT_EQ(form.ValText.Text, "Choose city");
    EXPECT_EQ(game.SelectedActivity, Activity::Attack);
    EXPECT_TRUE(form.PanelKarta.Enabled);
    // Pressing Attack takes the bomb at once, 5 to 4, before a city is chosen, and changing to
    // another activity does not give it back.
    EXPECT_EQ(form.Bomber.Text, "4");

    random.Add({{3, 0}, {3, 0}});
    Quiet();
    Click(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(Player().Bombs, 5) << "4 left, then one built";
    EXPECT_EQ(Player().CurrentActivity, Activity::Factory);
    EXPECT_FALSE(form.Anfall.Enabled);
    EXPECT_FALSE(form.PanelKarta.Enabled);
    EXPECT_EQ(form.ValText.Text, "");
}

TEST_F(PlayerActivities, StockCountsAreComparedAsTexts) {
    struct Case {
        int pads, bombs;
        bool padButton, attackButton;
    };
    // The launch pad press spends one pad before the comparison, so 2 pads leave "1" and keep the
    // button, while 1 pad leaves "0" and loses it.
    const Case cases[] = {
        {1, 0, false, false}, // one pad and no bombs: only Factory and Propaganda remain
        {1, 7, false, true},
        {2, 0, true, false},
        {11, 10, true, true}, // "10" sorts after "0"
    };
    for (const Case& c : cases) {
        Player().LaunchPads = c.pads;
        Player().Bombs = c.bombs;
        // The cases with a single pad leave this button disabled, so it is enabled again for the
        // next one.
        form.BombRamp.Enabled = true;
        Quiet();
        Click(form.BombRamp);
        EXPECT_TRUE(checker.AfterStep());
        EXPECT_EQ(form.Ramper.Text, std::to_string(c.pads - 1));
        EXPECT_EQ(form.BombRamp.Enabled, c.padButton) << c.pads << " pads";
        EXPECT_EQ(form.Anfall.Enabled, c.attackButton) << c.bombs << " bombs";
        EXPECT_FALSE(form.PanelKarta.Enabled);
        EXPECT_EQ(Player().CurrentActivity, Activity::LaunchPad);
    }
}

TEST_F(PlayerActivities, PropagandaClickAimsTheStepAtTheClickedCity) {
    Click(form.Propaganda);
    EXPECT_EQ(form.ValText.Text, "Choose city");
    EXPECT_EQ(game.SelectedActivity, Activity::Propaganda);
    EXPECT_TRUE(form.PanelKarta.Enabled);

    Quiet();
    // The 0 out of 100 moves the minimum of 10 inhabitants.
    random.Add({{3, 0}, {100, 0}});
    ClickCity(4, 5);

    EXPECT_EQ(Player().CurrentActivity, Activity::Propaganda);
    EXPECT_EQ(Player().TargetTerritory, 4);
    EXPECT_EQ(Player().TargetCity, 5);
    EXPECT_EQ(form.SvText.Text, "Mordi got 10.000 new inhab. from Xaib");
    EXPECT_FALSE(form.PanelKarta.Enabled);
}

TEST_F(PlayerActivities, ACityTakesAClickOnlyWhileItAndTheMapAreEnabled) {
    // The handlers are called directly because ClickCity would also check the invariants as after
    // a step, and none may run here.
    form.Ty1.OnClick(); // the map is closed
    Click(form.Anfall);
    form.Sv1.OnClick(); // the player's own city
    form.Ty1.Enabled = false;
    form.Ty1.OnClick();
    EXPECT_EQ(game.MapLinesPending, 0) << "no step ran";
    // One draw per territory makes six, so a step started by one of these clicks would show up as
    // extra draws.
    EXPECT_EQ(random.Used(), 6u) << "only the new game drew";
}

} // namespace
