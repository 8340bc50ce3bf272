/*
 * Follows a game from the "New Game" reset to the choice of a territory, on the form model without
 * a window. Each test scripts six draws for every new game it starts, because an unscripted draw
 * fails the test. It then reads the outcome from the territory table, the form's controls and the
 * recorded sounds. Choices are mostly made through a button's OnClick, so the event wiring is
 * tested along with the handlers.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

// Inhabitants by territory and city. Both count from 1, so row 0 and column 0 are only padding.
// Each row adds up to 3250, which the total below relies on.
constexpr int Starting[TerritoryCount + 1][CityCount + 1] = {
    {},
    {0, 250, 1000, 1000, 500, 500},
    {0, 500, 500, 1000, 250, 1000},
    {0, 250, 500, 500, 1000, 1000},
    {0, 250, 500, 1000, 500, 1000},
    {0, 250, 1000, 500, 500, 1000},
    {0, 250, 1000, 500, 500, 1000},
};

TEST(NewGameTest, SetsEveryTerritoryToItsStartingPosition) {
    TestGame t;
    // The six targets come from six draws 0..4, territories in order.
    for (int k = 1; k <= TerritoryCount; ++k) t.random.Add(5, k - 1);
    t.game.NewGame();
    // Checked here as well as in the destructor, so that draws NewGame did not make are reported
    // before the table is examined.
    t.random.ExpectDone();

    const char* names[] = {"", "Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"};
    const char* prefixes[] = {"", "Is", "No", "Sv", "Fi", "De", "Ty"};
    for (int k = 1; k <= TerritoryCount; ++k) {
        const LandPost& land = t.game.TerritoryTable[k];
        EXPECT_EQ(land.Name, names[k]);
        EXPECT_EQ(land.ComputerControlled, 1);
        EXPECT_EQ(land.Alive, 1);
        EXPECT_EQ(land.PlannedActivity, Activity::Factory);
        EXPECT_EQ(land.CurrentActivity, Activity::Factory);
        EXPECT_EQ(land.TargetTerritory, k) << "draw " << k - 1 << " plus one";
        EXPECT_EQ(land.TargetCity, 1);
        EXPECT_EQ(land.Bombs, 5);
        EXPECT_EQ(land.LaunchPads, 3);
        // The markers are visible but have no picture yet, so nothing is drawn although an
        // activity is already set.
        EXPECT_EQ(land.ActivityMarker->Bitmap, PictureId::None);
        EXPECT_EQ(land.ActivityMarker2->Bitmap, PictureId::None);
        EXPECT_TRUE(land.ActivityMarker->Visible);
        int total = 0;
        for (int c = 1; c <= CityCount; ++c) {
            const City& city = land.Cities[c];
            EXPECT_EQ(city.Inhabitants, Starting[k][c]);
            EXPECT_EQ(city.IconLevel, 0);
            // The table points at the form's own picture objects, so a change through either is
            // seen by both. The name check ties the index to the right control, as "Sv2" for
            // territory 3, city 2.
            EXPECT_EQ(city.Image, t.game.form.Territories[k].Cities[c]);
            EXPECT_EQ(city.Image->Name, prefixes[k] + std::to_string(c));
            EXPECT_FALSE(city.Image->Enabled);
            // Both limits are exclusive: 1000 gives Hus4, 500 is not above 500 and gives Hus3, and
            // 250 is not above 250 and gives Hus2.
            const PictureId expected = city.Inhabitants > 500   ? PictureId::Hus4
                                       : city.Inhabitants > 250 ? PictureId::Hus3
                                                                : PictureId::Hus2;
            EXPECT_EQ(city.Image->Bitmap, expected);
            EXPECT_EQ(city.Image->Width, 20);
            EXPECT_EQ(city.Image->Height, 40);
            total += city.Inhabitants;
        }
        EXPECT_EQ(total, 3250);
        EXPECT_EQ(t.game.form.Territories[k].InhabitantLabel->Text, "3250 th.");
    }
    // Samples from three different marker kinds and territories, to catch a table wired to the
    // wrong row or column.
    EXPECT_EQ(t.game.TerritoryTable[1].ActivityMarker, &t.form.IsAkt);
    EXPECT_EQ(t.game.TerritoryTable[6].FireMarker, &t.form.TyEld);
    EXPECT_EQ(t.game.TerritoryTable[3].PeopleMarker, &t.form.SvMan);
    EXPECT_EQ(t.game.PlayerTerritory, 0);
    EXPECT_EQ(t.game.SelectedActivity, Activity::LaunchPad);
    EXPECT_EQ(t.game.MapLinesPending, 0);
}

TEST(NewGameTest, OpensTheTerritoryChoice) {
    TestGame t;
    t.ScriptNewGame();
    t.game.NewGame();
    const Form& f = t.form;
    EXPECT_EQ(f.ValText.Text, "Choose Territory");
    EXPECT_TRUE(f.PanelKarta.Enabled);
    for (int k = 1; k <= TerritoryCount; ++k)
        EXPECT_TRUE(f.Territories[k].ChoiceButton->Visible) << k;
    // The map is open for the choice, but no activity can be picked until a territory has been
    // chosen.
    for (const Button* b : f.ActivityButtons) EXPECT_FALSE(b->Enabled) << b->Name;
    for (const Label* l : {&f.BomText, &f.Bomber, &f.RamText, &f.Ramper})
        EXPECT_TRUE(l->Visible) << l->Name;
    // The counters belong to the player, and there is none yet. They show 0 although every
    // territory already owns 5 bombs and 3 launch pads.
    EXPECT_EQ(f.Bomber.Text, "0");
    EXPECT_EQ(f.Ramper.Text, "0");
    EXPECT_TRUE(f.AnimTimer.Enabled());
    EXPECT_FALSE(f.DatorTimer.Enabled());
    EXPECT_FALSE(f.Timermusic.Enabled());
    // Comparing the whole list also proves that no sound was started.
    EXPECT_EQ(t.sound.calls, std::vector<std::string>{"stop 16"});
}

TEST(NewGameTest, UndoesWhatTheLastGameLeftButKeepsTheSpeedAndPanels) {
    TestGame t;
    t.StartWith(2);
    Form& f = t.form;
    // What a finished game and a demo leave behind.
    f.DatorTimer.SetInterval(10);
    f.DatorTimer.SetEnabled(true);
    f.PanelFlagg.Visible = true;
    f.SpelHastighet.Visible = true;
    f.RGroupDemo.Visible = true;
    f.IsFlagg.Visible = false;
    f.IsGauge.Visible = false;
    f.IsGauge.Progress = 0;
    f.isLabel.Visible = false;
    f.isLabel.Text = "0 th.";
    f.NoText.Text = "Zaey is building";
    f.Karta.DrawLine(Colour::Black, 1, 2, 3, 4);
    f.Mark.Left = 30;
    f.IsEld.Top = 50;
    f.PanelHigh.Visible = true;
    f.PanelHjalp.Visible = true;
    f.Timermusic.SetEnabled(true);
    // Drops the sounds of the first game, so that the last check sees only those of the restart.
    t.sound.Take();

    // The first game used up its six draws, so the restart needs six of its own.
    t.ScriptNewGame();
    t.game.NyttClick();
    EXPECT_FALSE(f.DatorTimer.Enabled());
    // The timer is stopped but its interval stays at 10, which is how the chosen speed survives
    // into the next game.
    EXPECT_EQ(f.DatorTimer.Interval, 10);
    EXPECT_FALSE(f.PanelFlagg.Visible);
    EXPECT_FALSE(f.SpelHastighet.Visible);
    EXPECT_FALSE(f.RGroupDemo.Visible);
    EXPECT_TRUE(f.IsFlagg.Visible);
    EXPECT_TRUE(f.IsGauge.Visible);
    EXPECT_EQ(f.IsGauge.Progress, 100);
    EXPECT_TRUE(f.isLabel.Visible);
    EXPECT_EQ(f.isLabel.Text, "3250 th.");
    EXPECT_EQ(f.NoText.Text, "");
    // Choosing territory 2 made its status line bold, so the reset has to clear the font as well
    // as the text.
    EXPECT_FALSE(f.NoText.font.bold);
    EXPECT_TRUE(f.Karta.Strokes.empty());
    // Markers are put away by moving them to -100, outside the map, and not by hiding them.
    EXPECT_EQ(f.Mark.Left, -100);
    EXPECT_EQ(f.IsEld.Top, -100);
    EXPECT_EQ(f.LandNamn.Text, "");
    EXPECT_TRUE(f.PanelHigh.Visible);
    EXPECT_TRUE(f.PanelHjalp.Visible);
    EXPECT_FALSE(f.Timermusic.Enabled());
    EXPECT_EQ(t.sound.calls, std::vector<std::string>{"stop 16"});
}

TEST(TerritoryChoiceTest, MordiGetsTheFirstTurn) {
    TestGame t;
    t.ScriptNewGame();
    t.game.NewGame();
    t.form.Sverige.OnClick();
    const Form& f = t.form;
    EXPECT_EQ(t.game.PlayerTerritory, 3);
    EXPECT_EQ(f.LandNamn.Text, "Mordi");
    EXPECT_EQ(f.ValText.Text, "Choose an activity");
    // The counters now show the chosen territory's starting stock, the 5 bombs and 3 launch pads
    // set by NewGame.
    EXPECT_EQ(f.Bomber.Text, "5");
    EXPECT_EQ(f.Ramper.Text, "3");
    EXPECT_FALSE(f.PanelKarta.Enabled);
    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(t.game.TerritoryTable[k].ComputerControlled, k == 3 ? 0 : 1);
        EXPECT_EQ(t.game.form.Territories[k].StatusLine->font.bold, k == 3) << k;
        for (int c = 1; c <= CityCount; ++c)
            EXPECT_EQ(t.game.form.Territories[k].Cities[c]->Enabled, k != 3) << k << "/" << c;
    }
    // Only the player's plan is cleared, to wait for a choice. The computer's territories keep the
    // Factory plan from NewGame.
    EXPECT_EQ(t.game.TerritoryTable[3].PlannedActivity, Activity::None);
    EXPECT_EQ(t.game.TerritoryTable[2].PlannedActivity, Activity::Factory);
    for (int k = 1; k <= TerritoryCount; ++k)
        EXPECT_FALSE(f.Territories[k].ChoiceButton->Visible) << k;
    EXPECT_TRUE(f.Bygg.Enabled);
    EXPECT_TRUE(f.BombRamp.Enabled);
    EXPECT_TRUE(f.Propaganda.Enabled);
    // Anfall is the one activity that stays closed in the first turn.
    EXPECT_FALSE(f.Anfall.Enabled);
    EXPECT_EQ(f.Focused, &f.Bygg);
}

TEST(TerritoryChoiceTest, EachButtonChoosesItsTerritory) {
    struct Case {
        // A pointer to member lets each case name its button once and press it on a fresh form.
        Button Form::*button;
        int territory;
        const char* name;
    };
    for (const Case c : {Case{&Form::Island, 1, "Quae"}, Case{&Form::Norge, 2, "Zaey"},
                         Case{&Form::Sverige, 3, "Mordi"}, Case{&Form::Finland, 4, "Xaib"},
                         Case{&Form::Danmark, 5, "Barec"}, Case{&Form::Tyskland, 6, "Cyog"}}) {
        // A new game per case, since a choice hides all the choice buttons and would affect the
        // next case.
        TestGame t;
        t.ScriptNewGame();
        t.game.NewGame();
        (t.form.*c.button).OnClick();
        EXPECT_EQ(t.game.PlayerTerritory, c.territory);
        EXPECT_EQ(t.form.LandNamn.Text, c.name);
    }
}

TEST(TerritoryChoiceTest, WithoutAPlayerNoRecordChangesAndAllCitiesOpen) {
    TestGame t;
    t.ScriptNewGame();
    t.game.NewGame();
    // A copy taken before the call, so that the plans can be compared with their earlier values.
    const Territories before = t.game.TerritoryTable;
    t.game.TerritoryChosen();
    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(t.game.TerritoryTable[k].PlannedActivity, before[k].PlannedActivity);
        EXPECT_EQ(t.game.TerritoryTable[k].ComputerControlled, 1);
        EXPECT_FALSE(t.game.form.Territories[k].StatusLine->font.bold);
        // No territory is the player's own, so no city is closed, unlike after a normal choice.
        for (int c = 1; c <= CityCount; ++c)
            EXPECT_TRUE(t.game.form.Territories[k].Cities[c]->Enabled);
    }
    EXPECT_FALSE(t.form.PanelKarta.Enabled);
    EXPECT_EQ(t.form.Bomber.Text, "0");
}

TEST(TerritoryChoiceTest, NewGameInTheMiddleOfAChoiceStartsOver) {
    TestGame t;
    t.ScriptNewGame();
    t.game.NyttClick();
    // Every press of "New Game" draws all six targets again, even when the first round never got
    // as far as a choice. Without this second script the draws would run out.
    t.ScriptNewGame();
    t.game.NyttClick();
    EXPECT_EQ(t.form.ValText.Text, "Choose Territory");
    EXPECT_TRUE(t.form.Tyskland.Visible);
    t.form.Tyskland.OnClick();
    EXPECT_EQ(t.game.PlayerTerritory, 6);
}

} // namespace
