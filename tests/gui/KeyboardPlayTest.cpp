#include "KeyboardWindow.h"
#include "presentation/CitySelection.h"

#include <set>
#include <string>

namespace {

using KeyboardPlay = KeyboardWindow;

// The city the red frame stands on, or an empty name.
std::string FramedCity(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c)
            if (CityPicture(game, k, c).Left == game.form.Mark.Left &&
                CityPicture(game, k, c).Top == game.form.Mark.Top)
                return CityPicture(game, k, c).Name;
    return {};
}

TEST_F(KeyboardPlay, PropagandaHandsTheFocusToTheMapAndTabVisitsEveryEnemyCityOnce) {
    StartAs(form.Sverige);
    ASSERT_EQ(FocusWidget(), Widget(form.Bygg));
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), Widget(form.Propaganda));
    Key(Qt::Key_Space);
    EXPECT_EQ(form.ValText.Text, "Choose city");
    EXPECT_EQ(FocusWidget(), Widget(form.PanelKarta));
    EXPECT_EQ(form.Focused, &form.PanelKarta);

    // Tab goes in territory and city order and skips the player's own cities.
    std::vector<std::string> visited;
    for (int i = 0; i < 25; ++i) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusWidget(), Widget(form.PanelKarta)) << "left the map after " << i;
        visited.push_back(FramedCity(game));
        EXPECT_TRUE(form.Cityinhab.Visible);
    }
    EXPECT_EQ(visited.front(), "Is1");
    EXPECT_EQ(visited[5], "No1");
    EXPECT_EQ(visited[10], "Fi1") << "Mordi's own cities are skipped";
    EXPECT_EQ(visited.back(), "Ty5");
    EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), 25u);
    // The selection shows what pointing at the city shows.
    EXPECT_EQ(form.ValText.Text, "Choose city (Noharch)");
    EXPECT_EQ(form.Cityinhab.Text, "Inhabitant: 1000 000");
    EXPECT_TRUE(form.City1.Visible);

    // Shift+Tab goes back; past the last city, Tab leaves the map for the next control, and
    // the red frame, the prompt and the city panel leave the city with the focus.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FramedCity(game), "Ty4");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_NE(FocusWidget(), Widget(form.PanelKarta));
    EXPECT_EQ(FramedCity(game), "") << "the frame stays on a city that has no focus";
    EXPECT_EQ(form.ValText.Text, "Choose city");
    EXPECT_FALSE(form.Cityinhab.Visible);
    // The map still waits: Shift+Tab comes back to it, on the last city.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusWidget(), Widget(form.PanelKarta));
    EXPECT_EQ(FramedCity(game), "Ty5");
}

TEST_F(KeyboardPlay, ArrowKeysMoveByDirectionOnTheMap) {
    StartAs(form.Island);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    ASSERT_EQ(FocusWidget(), Widget(form.PanelKarta));
    // Without a selection an arrow selects the first city that can be chosen.
    Key(Qt::Key_Right);
    ASSERT_EQ(FramedCity(game), "No1");
    struct Case {
        Qt::Key key;
        const Picture& from;
        const char* to;
    };
    // The nearest city within 45 degrees of the direction, a city straight ahead before one
    // off to the side; with none there the selection stays.
    const Case cases[] = {
        {Qt::Key_Down, form.No1, "No5"}, {Qt::Key_Right, form.No5, "No3"},
        {Qt::Key_Up, form.De4, "De2"},   {Qt::Key_Right, form.Ty2, "Fi1"},
        {Qt::Key_Up, form.Sv1, "Sv3"},   {Qt::Key_Up, form.Sv3, "Sv3"},
        {Qt::Key_Down, form.Fi3, "Fi3"},
    };
    for (const Case& c : cases) {
        // Pointing at a city moves the selection there too.
        window.Dispatch(c.from.OnMouseMove);
        Key(c.key);
        EXPECT_EQ(FramedCity(game), c.to) << c.from.Name;
    }
}

TEST_F(KeyboardPlay, EnterOnTheSelectionPlaysTheStepAClickWouldPlay) {
    StartAs(form.Sverige);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    Key(Qt::Key_Tab); // Quae's Montoc
    const int before = game.TerritoryTable[1].Cities[1].Inhabitants;
    Key(Qt::Key_Return);
    EXPECT_FALSE(form.PanelKarta.Enabled) << "the step closed the map";
    EXPECT_EQ(game.TerritoryTable[3].CurrentActivity, Activity::Propaganda);
    EXPECT_EQ(game.TerritoryTable[3].TargetTerritory, 1);
    EXPECT_EQ(game.TerritoryTable[3].TargetCity, 1);
    EXPECT_FALSE(form.SvText.Text.empty());
    EXPECT_NE(game.TerritoryTable[1].Cities[1].Inhabitants, before)
        << "people moved from or to Montoc";
    // The focus goes back to the button that opened the choice.
    EXPECT_EQ(FocusWidget(), Widget(form.Propaganda));
    EXPECT_EQ(form.Focused, &form.Propaganda);
}

TEST_F(KeyboardPlay, AttackFromTheKeyboardEndsOnTheNextUsableButton) {
    StartAs(form.Sverige);
    TabTo(form.BombRamp);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form.Anfall.Enabled);
    TabTo(form.Anfall);
    Key(Qt::Key_Space);
    ASSERT_EQ(FocusWidget(), Widget(form.PanelKarta));
    Key(Qt::Key_Down);
    ASSERT_FALSE(FramedCity(game).empty());
    Key(Qt::Key_Space);
    EXPECT_EQ(game.TerritoryTable[3].CurrentActivity, Activity::Attack);
    // "Attack" is disabled until the next launch pad: the focus takes the next activity,
    // round to the first of the panel.
    EXPECT_FALSE(form.Anfall.Enabled);
    EXPECT_EQ(form.Focused, &form.Bygg);
    EXPECT_EQ(FocusWidget(), Widget(form.Bygg));
}

TEST_F(KeyboardPlay, KeysOnTheMapDoNothingOutsideATargetChoice) {
    Click(form.Nytt);
    // Choosing a territory: the map is open, but the territory buttons take the keys.
    EXPECT_EQ(Widget(form.PanelKarta)->focusPolicy(), Qt::NoFocus);
    Click(form.Norge);
    EXPECT_EQ(Widget(form.PanelKarta)->focusPolicy(), Qt::NoFocus);
    CitySelection& selection = window.Selection();
    EXPECT_FALSE(selection.Waiting());
    EXPECT_FALSE(selection.Step(true));
    EXPECT_FALSE(selection.Press());
    EXPECT_EQ(form.Mark.Left, -100);
}

TEST_F(KeyboardPlay, TheRuinLineTakesADoublePressOnTheHelpPage) {
    StartAs(form.Danmark);
    TabTo(form.Hjalp);
    Key(Qt::Key_Return);
    ASSERT_EQ(FocusWidget(), Widget(form.Button3));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusWidget(), Widget(form.PanelHjalp));
    // One press is a single click, which does nothing.
    Key(Qt::Key_Return);
    EXPECT_EQ(game.TerritoryTable[1].Cities[1].Inhabitants, 250);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Key(Qt::Key_Return);
    EXPECT_EQ(game.TerritoryTable[1].Cities[1].Inhabitants, 250);
    Key(Qt::Key_Return);
    EXPECT_EQ(game.TerritoryTable[1].Cities[1].Inhabitants, 1);
    EXPECT_EQ(game.TerritoryTable[5].Cities[1].Inhabitants, 300);
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), Widget(form.Button3));
}

} // namespace
