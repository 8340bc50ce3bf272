/*
 * Covers the help panel's opening, closing and focus, and the double-click shortcut on one of its
 * lines. The shortcut rewrites the city populations in the table, so the tests compare totals
 * there with the unchanged labels and pictures.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

// Adds up the table's own values, since the labels are not refreshed by the shortcut.
int Total(const Game& game, int territory) {
    int total = 0;
    for (int c = 1; c <= CityCount; ++c)
        total += game.TerritoryTable[territory].Cities[c].Inhabitants;
    return total;
}

TEST(HelpPanelTest, OpensWithTheFocusOnCloseAndCloses) {
    TestGame t;
    t.game.HjalpClick();
    EXPECT_TRUE(t.form.PanelHjalp.Visible);
    EXPECT_EQ(t.form.Focused, &t.form.Button3);
    // Takes the focus away while the panel is open, to show that asking for help again brings it
    // back.
    t.form.SetFocus(t.form.Nytt);
    t.game.HjalpClick();
    EXPECT_TRUE(t.form.PanelHjalp.Visible);
    EXPECT_EQ(t.form.Focused, &t.form.Button3);
    t.form.Button3.OnClick();
    EXPECT_FALSE(t.form.PanelHjalp.Visible);
}

TEST(HelpPanelTest, HiddenShortcutFavoursThePlayerAndChangesNoDisplay) {
    TestGame t;
    t.StartWith(4);
    t.game.TerritoryTable[2].Cities[3].Inhabitants = 0; // a ruin
    const std::string label = t.form.fiLabel.Text;
    const PictureId icon = t.game.form.Territories[2].Cities[3]->Bitmap;
    t.form.Label37.OnDblClick();
    // Five cities of 300 make 1500 for the player, and five of 1 make 5 for each other territory.
    for (int k = 1; k <= TerritoryCount; ++k) EXPECT_EQ(Total(t.game, k), k == 4 ? 1500 : 5) << k;
    EXPECT_EQ(t.game.TerritoryTable[2].Cities[3].Inhabitants, 1);
    EXPECT_EQ(t.game.TerritoryTable[2].Cities[3].IconLevel, 0);
    EXPECT_EQ(t.game.TerritoryTable[2].Alive, 1);
    EXPECT_EQ(t.form.fiLabel.Text, label);
    EXPECT_EQ(t.game.form.Territories[2].Cities[3]->Bitmap, icon);
}

TEST(HelpPanelTest, HiddenShortcutWithoutAPlayerTouchesOnlyTheCities) {
    TestGame t;
    t.StartWith(0);
    t.game.HiddenShortcut();
    for (int k = 1; k <= TerritoryCount; ++k) EXPECT_EQ(Total(t.game, k), 5) << k;
    // Before any game the table is empty but the shortcut still runs safely.
    TestGame idle;
    idle.game.HiddenShortcut();
    EXPECT_EQ(Total(idle.game, 1), 5);
}

TEST(HelpPanelTest, OnlyTheRuinLineHasTheShortcut) {
    TestGame t;
    int wired = 0;
    // The kind is tested first, because the cast is valid only for a label.
    for (const Control* control : t.form.AllControls())
        if (control->Kind == ControlKind::Label && static_cast<const Label*>(control)->OnDblClick)
            ++wired;
    EXPECT_EQ(wired, 1);
    EXPECT_TRUE(t.form.Label37.OnDblClick);
    EXPECT_EQ(t.form.PanelHjalp.Children.size(), 42u);
}

} // namespace
