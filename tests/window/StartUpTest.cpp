/*
 * Checks the form around start-up: where a resize places the panels, what FormCreate leaves on
 * display, and how quitting and activation are signalled. The handlers are called directly on the
 * form model, so window requests show up as plain flags that a test can read and reset.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

// A window size, followed by the expected left and top of each panel. The help panel has no
// columns because it shares the map's position.
struct SizingCase {
    int width, height;
    int kartaLeft, kartaTop, valLeft, valTop, panel3Left, panel3Top, highLeft, highTop;
};

class SizingTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(SizingTest, PlacesThePanelsAroundTheWindowCentre) {
    const SizingCase c = GetParam();
    TestGame t;
    t.form.MainForm.Width = c.width;
    t.form.MainForm.Height = c.height;
    t.game.FormResize();
    EXPECT_EQ(t.form.PanelKarta.Left, c.kartaLeft);
    EXPECT_EQ(t.form.PanelKarta.Top, c.kartaTop);
    EXPECT_EQ(t.form.PanelHjalp.Left, c.kartaLeft);
    EXPECT_EQ(t.form.PanelHjalp.Top, c.kartaTop);
    EXPECT_EQ(t.form.PanelVal.Left, c.valLeft);
    EXPECT_EQ(t.form.PanelVal.Top, c.valTop);
    EXPECT_EQ(t.form.Panel3.Left, c.panel3Left);
    EXPECT_EQ(t.form.Panel3.Top, c.panel3Top);
    EXPECT_EQ(t.form.PanelHigh.Left, c.highLeft);
    EXPECT_EQ(t.form.PanelHigh.Top, c.highTop);
    // A resize also starts this timer, whatever the size.
    EXPECT_TRUE(t.form.Timermusic.Enabled());
}

// Each position is half the window size plus a fixed offset, so the map's left is 1024 / 2 - 388 =
// 124. Odd sizes test the rounding: 1023 / 2 is 511 and gives 123, and 101 / 2 is 50 and gives
// -338.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, SizingTest,
    ::testing::Values(SizingCase{1024, 768, 124, 212, 124, 86, 555, 86, 372, 244},
                      SizingCase{800, 600, 12, 128, 12, 2, 443, 2, 260, 160},
                      SizingCase{1023, 767, 123, 211, 123, 85, 554, 85, 371, 243},
                      // Smaller than the layout: nothing is clamped.
                      SizingCase{640, 480, -68, 68, -68, -58, 363, -58, 180, 100},
                      SizingCase{101, 99, -338, -123, -338, -249, 93, -249, -90, -91}));

TEST(StartUpTest, FormCreateLeavesTheIdleTitleState) {
    TestGame t;
    t.game.FormCreate();
    const Form& f = t.form;
    EXPECT_FALSE(f.PanelKarta.Enabled);
    EXPECT_EQ(f.ValText.Text, "");
    EXPECT_EQ(f.LandNamn.Text, "");
    for (const Button* b : f.ActivityButtons) EXPECT_FALSE(b->Enabled) << b->Name;
    for (int k = 1; k <= TerritoryCount; ++k)
        EXPECT_FALSE(f.Territories[k].ChoiceButton->Visible) << k;
    for (const Timer* timer : f.Timers) EXPECT_FALSE(timer->Enabled()) << timer->Name;
    for (const Label* l : {&f.BomText, &f.Bomber, &f.RamText, &f.Ramper})
        EXPECT_FALSE(l->Visible) << l->Name;
    EXPECT_FALSE(f.SpelHastighet.Visible);
    EXPECT_FALSE(f.RGroupDemo.Visible);
    EXPECT_FALSE(f.PanelFlagg.Visible);
    EXPECT_FALSE(f.PanelHjalp.Visible);
    EXPECT_FALSE(f.PanelHigh.Visible);
    EXPECT_FALSE(f.Cityinhab.Visible);
    EXPECT_EQ(f.Mark.Left, -100);
    EXPECT_EQ(f.Mark.Top, -100);
    // The people and fire markers are parked by their top alone and keep their own left, while
    // Mark is moved away in both directions.
    EXPECT_EQ(f.IsMan.Top, -100);
    EXPECT_EQ(f.IsMan.Left, 16);
    EXPECT_EQ(f.TyEld.Top, -100);
    EXPECT_EQ(f.TyEld.Left, 56);
    for (int k = 1; k <= TerritoryCount; ++k) {
        // The title screen already shows full gauges and 3250, although the table is still empty,
        // as the Alive check below confirms.
        EXPECT_EQ(t.game.form.Territories[k].StrengthGauge->Progress, 100);
        EXPECT_TRUE(t.game.form.Territories[k].StrengthGauge->Visible);
        EXPECT_EQ(t.game.form.Territories[k].InhabitantLabel->Text, "3250 th.");
        EXPECT_EQ(t.game.form.Territories[k].StatusLine->Text, "");
    }
    EXPECT_EQ(f.Karta.Bitmap, PictureId::Map);
    EXPECT_EQ(f.Imageh0.Bitmap, PictureId::Hus0);
    EXPECT_EQ(f.Imageh4.Bitmap, PictureId::Hus4);
    EXPECT_EQ(f.Imageh4.Width, 20);
    EXPECT_EQ(f.Image3.Bitmap, PictureId::FlagQuae);
    EXPECT_EQ(f.Image13.Bitmap, PictureId::FlagCyog);
    EXPECT_EQ(t.game.PlayerTerritory, 0);
    for (int k = 1; k <= TerritoryCount; ++k) EXPECT_EQ(t.game.TerritoryTable[k].Alive, 0);
    // Unlike NewGame, which sends "stop 16", start-up makes no sound call at all.
    EXPECT_TRUE(t.sound.calls.empty());
}

TEST(StartUpTest, QuitAsksTheWindowToClose) {
    TestGame t;
    t.game.FormCreate();
    EXPECT_FALSE(t.form.CloseRequested);
    // Quitting only raises a request flag on the form.
    t.game.Button2Click();
    EXPECT_TRUE(t.form.CloseRequested);
}

TEST(StartUpTest, ActivationMaximisesEveryTime) {
    TestGame t;
    t.game.FormActivate();
    EXPECT_TRUE(t.form.Maximized);
    // Cleared by hand, so that only the second activation can set it again.
    t.form.Maximized = false;
    t.game.FormActivate();
    EXPECT_TRUE(t.form.Maximized);
}

} // namespace
