/*
 * Checks the text that StepAnnouncement makes from the form and the game state. Each test builds
 * an Announced, changes form fields or runs game handlers, and compares the returned sentence.
 * Next reports only what is new since the call before, so a test calls it once and drops the
 * result wherever an earlier state must not show up in the expected text. Situation is static and
 * describes the whole position without such a history.
 */
#include "gui/StepAnnouncement.h"

#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

// The TestGame base is built before the constructor body runs, so Remember already sees a complete
// game.
struct Announced : TestGame {
    StepAnnouncement announcement;
    Announced() { announcement.Remember(game); }
    std::string Next() { return announcement.Next(game).toStdString(); }
};

} // namespace

TEST(StepAnnouncement, TheStatusLinesAreSaidWithThePlayersOwnFirst) {
    Announced a;
    a.StartWith(3);
    a.Next();
    // A step as phase 9 leaves it: six lines, the player's bold.
    const char* lines[] = {"",
                           "Quae is building",
                           "",
                           "Mordi got 33.000 new inhab. from Quae",
                           "Xaib activates a launch pad",
                           "Barec ...wiped out...",
                           "Cyog bombing Zaey, 12.000 inhab. died"};
    // Territories count from 1, so lines[0] is only a filler. Territory 2 gets an empty line and
    // must yield no sentence.
    for (int k = 1; k <= TerritoryCount; ++k) a.form.Territories[k].StatusLine->Text = lines[k];
    a.form.ValText.Text.clear();
    // The new step makes the lines news. Without it the same lines give an empty text, as the
    // second Next below shows.
    ++a.game.StepsTaken;
    // The order is 3, 1, 4, 5, 6: the player's territory, then the others by number. The wording
    // changes too: 33.000 becomes 33,000 and "inhab." is spelt out.
    EXPECT_EQ(a.Next(), "Mordi got 33,000 new inhabitants from Quae. Quae is building. "
                        "Xaib activates a launch pad. Barec wiped out. "
                        "Cyog bombing Zaey, 12,000 inhabitants died.");
    EXPECT_EQ(a.Next(), "") << "nothing new";
    // The same lines again in a later step are news again.
    ++a.game.StepsTaken;
    // rfind from position 0 can match only at the start, so this checks the beginning of the text.
    EXPECT_EQ(a.Next().rfind("Mordi got 33,000", 0), 0u);
}

TEST(StepAnnouncement, PromptsAndTheTerritoryChosenAreSaid) {
    Announced a;
    // The idle window after start-up has no prompt.
    a.form.ValText.Text.clear();
    a.Next();
    a.ScriptNewGame();
    a.game.NewGame();
    EXPECT_EQ(a.Next(), "Choose Territory.");
    a.form.Territories[6].ChoiceButton->OnClick();
    EXPECT_EQ(a.Next(), "Your territory Cyog. Choose an activity.");
    a.game.PropagandaClick();
    EXPECT_EQ(a.Next(), "Choose city.");
    // Pointing at a city names it in the prompt; the focus on the city says that.
    a.form.ValText.Text = "Choose city (Montoc)";
    EXPECT_EQ(a.Next(), "");
}

TEST(StepAnnouncement, TheEndOfTheGameTheNameEntryAndTheSavedRowAreSaid) {
    Announced a;
    a.StartWith(3);
    a.Next();
    a.form.ValText.Text = "Your territory Mordi won";
    a.form.VinnFlagg.Bitmap = PictureId::FlagMordi;
    a.form.PanelFlagg.Visible = true;
    // The score counts thousands: 1234 is announced as "1,234 thousand" and saved in the row as
    // 1234000.
    a.game.WinnerScore = 1234;
    a.game.OpenHighScoreEntry();
    EXPECT_EQ(a.Next(), "Your territory Mordi won. Conqueror: Mordi. New high score for Mordi: "
                        "1,234 thousand inhabitants. Type your name and press Enter.");
    a.form.HighText.Text = "Kim";
    a.game.HighTextExit();
    const std::string saved = a.Next();
    EXPECT_EQ(saved.rfind("Saved in place ", 0), 0u) << saved;
    EXPECT_NE(saved.find("Mordi Kim"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1234000"), std::string::npos) << saved;
}

TEST(StepAnnouncement, TheSituationGivesTheStocksAndEveryEnemy) {
    Announced a;
    a.StartWith(2);
    a.game.TerritoryTable[2].Bombs = 4;
    a.game.TerritoryTable[2].LaunchPads = 1;
    // Only the flag is cleared, not the inhabitants of the cities, so the flag alone has to give
    // "wiped out".
    a.game.TerritoryTable[5].Alive = 0;
    // One emptied city takes Quae from the 3,250 thousand of the others down to 3,000.
    a.game.TerritoryTable[1].Cities[1].Inhabitants = 0;
    EXPECT_EQ(StepAnnouncement::Situation(a.game).toStdString(),
              "Your territory Zaey, 3,250 thousand inhabitants, 4 bombs, 1 launch pads. "
              "Quae, 3,000 thousand inhabitants. Mordi, 3,250 thousand inhabitants. "
              "Xaib, 3,250 thousand inhabitants. Barec wiped out. "
              "Cyog, 3,250 thousand inhabitants. Choose an activity.");
}

TEST(StepAnnouncement, TheHighScoreTableOpenedForViewingIsReadRowByRow) {
    Announced a;
    a.form.HighList.Rows = {"3250000 Inhab.  Quae  M.O.", "57000   Inhab.  Mordi  Kim"};
    a.Next();
    a.game.Button1Click();
    EXPECT_EQ(a.Next(), "High scores, 2 rows: 1: 3250000 inhabitants Quae M.O. "
                        "2: 57000 inhabitants Mordi Kim.");
    EXPECT_EQ(a.Next(), "") << "read once while it stays open";
}
