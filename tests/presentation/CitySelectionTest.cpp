#include "presentation/CitySelection.h"

#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The keyboard's choice of a target city, on the form model alone.
class CitySelectionRules : public ::testing::Test, protected TestGame {
protected:
    // Mordi plays; "Propaganda" opens the map for a target.
    void ChooseTarget() {
        StartWith(3);
        game.PropagandaClick();
        selection.AfterEvent();
    }
    std::string Selected() {
        const auto city = selection.Selected();
        return city ? CityPicture(game, city->territory, city->city).Name : std::string();
    }

    CitySelection selection{game};
};

TEST_F(CitySelectionRules, TheMapWaitsOnlyForATargetAndThenTakesTheFocus) {
    StartWith(3);
    selection.AfterEvent();
    EXPECT_FALSE(selection.Waiting());
    EXPECT_EQ(form.Focused, &form.Bygg);
    game.PropagandaClick();
    selection.AfterEvent();
    EXPECT_TRUE(selection.Waiting());
    EXPECT_EQ(form.Focused, &form.PanelKarta);
    EXPECT_FALSE(selection.CanChoose({3, 1})) << "the player's own city";
    EXPECT_TRUE(selection.CanChoose({6, 2}));
    // While the territory is chosen the map is open too, but waits for no city.
    ScriptNewGame();
    game.NewGame();
    EXPECT_TRUE(form.PanelKarta.Enabled);
    EXPECT_FALSE(selection.Waiting());
    EXPECT_FALSE(selection.Step(true));
}

TEST_F(CitySelectionRules, StepGoesInTerritoryAndCityOrderOverTheCitiesThatCanBeChosen) {
    ChooseTarget();
    // A wiped-out territory's cities are disabled and left out.
    for (int c = 1; c <= CityCount; ++c) CityPicture(game, 2, c).Enabled = false;
    std::vector<std::string> order;
    while (selection.Step(true)) order.push_back(Selected());
    const std::vector<std::string> expected = {"Is1", "Is2", "Is3", "Is4", "Is5", "Fi1", "Fi2",
                                               "Fi3", "Fi4", "Fi5", "De1", "De2", "De3", "De4",
                                               "De5", "Ty1", "Ty2", "Ty3", "Ty4", "Ty5"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Selected(), "Ty5") << "past the last city the selection stays";
    EXPECT_TRUE(selection.Step(false));
    EXPECT_EQ(Selected(), "Ty4");
    // Selecting is pointing: the frame, the prompt and the city panel.
    EXPECT_EQ(form.Mark.Left, form.Ty4.Left);
    EXPECT_EQ(form.Mark.Top, form.Ty4.Top);
    EXPECT_EQ(form.ValText.Text, "Choose city (Obtadt)");
    EXPECT_TRUE(form.Cityinhab.Visible);
    // Pointing at the bare map takes the selection away.
    game.KartaorigMouseMove();
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(selection.Step(false));
    EXPECT_EQ(Selected(), "Ty5") << "backwards from nothing starts at the last city";
}

TEST_F(CitySelectionRules, PressRunsTheSelectedCitysClick) {
    ChooseTarget();
    int clicks = 0;
    form.Ty2.OnClick = [&clicks] { ++clicks; };
    EXPECT_FALSE(selection.Press()) << "nothing selected";
    game.CityMouseMove(6, 2);
    EXPECT_TRUE(selection.Press());
    EXPECT_EQ(clicks, 1);
}

} // namespace
