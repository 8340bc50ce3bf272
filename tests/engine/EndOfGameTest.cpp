/*
 * Plays steps that empty a territory's last city and checks what the game shows and stops
 * afterwards: the player dying, the last two dying together, a win by the player or by a computer,
 * and the strength gauges and city pictures drawn at the end of a step. The tests shrink
 * territories to one small city, script the attack that empties it, run one step and then read the
 * form, the timers and the recorded sounds. Setup order matters, because wiping out and planning
 * both write the planned activity.
 */
#include "EngineTestGame.h"

#include <string>

namespace {

class EndOfGame : public EngineTest {
protected:
    // Closed means more than disabled buttons: the map panel refuses clicks too, and the mark is
    // parked at -100, outside the visible area.
    void ExpectActivitiesClosed() {
        for (const Button* b : form.ActivityButtons) EXPECT_FALSE(b->Enabled) << b->Name;
        EXPECT_FALSE(form.PanelKarta.Enabled);
        EXPECT_EQ(form.Mark.Top, -100);
        EXPECT_EQ(form.Mark.Left, -100);
    }
    // Covers the record and the form together, because a wiped-out territory must stop counting as
    // alive and also lose its flag, gauge, label and clickable cities.
    void ExpectWipedOut(int k) {
        EXPECT_EQ(Land(k).Alive, 0) << k;
        EXPECT_EQ(game.form.Territories[k].StatusLine->Text, Land(k).Name + " ...wiped out...")
            << k;
        EXPECT_EQ(Land(k).ActivityMarker->Bitmap, PictureId::Eld) << k;
        EXPECT_EQ(Land(k).ActivityMarker2->Bitmap, PictureId::Eld2) << k;
        EXPECT_FALSE(game.form.Territories[k].Flag->Visible) << k;
        EXPECT_FALSE(game.form.Territories[k].StrengthGauge->Visible) << k;
        EXPECT_FALSE(game.form.Territories[k].InhabitantLabel->Visible) << k;
        for (int c = 1; c <= CityCount; ++c)
            EXPECT_FALSE(game.form.Territories[k].Cities[c]->Enabled) << k;
    }
};

TEST_F(EndOfGame, ThePlayerWipedOutHandsTheGameToTheComputersTimer) {
    Open(3);
    QuietComputers();
    // An attack kills at least 50, so a lone city of 10 is emptied even by the lowest draw.
    LeaveOneCity(3, 1, 10);
    Land(6).PlannedActivity = Activity::Attack;
    // Targets are drawn from 0 but numbered from 1, so the 2 out of 6 means territory 3 and the 0
    // out of 5 means city 1.
    random.Add({{2, 0}, {6, 2}, {2, 0}, {5, 0}}); // Cyog draws Mordi and keeps it
    random.Add(3, 0);
    NoFire(6);
    random.Add(200, 0);

    Click(form.BombRamp);
    EXPECT_TRUE(checker.AfterStep());

    ExpectWipedOut(3);
    EXPECT_EQ(form.Sv1.Bitmap, PictureId::Hus0) << "emptied in the game's first step";
    EXPECT_EQ(game.PlayerTerritory, 0);
    // In order: the player's own launch pad, the bomb that hits the player, and the burning of the
    // wiped-out territory.
    EXPECT_EQ(sound.Take(), (Sounds{"once 4", "once 8", "once 1"}));
    EXPECT_TRUE(form.DatorTimer.Enabled());
    EXPECT_TRUE(form.SpelHastighet.Visible);
    EXPECT_FALSE(form.BombRamp.Enabled);
    EXPECT_TRUE(form.Anfall.Enabled) << "the bomb count still reads 5";
    EXPECT_EQ(form.Bomber.Text, "5");
    EXPECT_EQ(form.Ramper.Text, "2");
    EXPECT_EQ(form.ValText.Text, "");

    // Attack now changes no stock, and a city click runs one more step like a tick.
    Click(form.Anfall);
    EXPECT_EQ(Land(3).Bombs, 5);
    EXPECT_EQ(form.Bomber.Text, "5");
    ASSERT_TRUE(form.PanelKarta.Enabled);
    // PlayerTerritory is 0 by now, so this plans a launch pad for all six territories, the dead
    // Mordi included.
    QuietComputers();
    // Five territories still live, which gives five fire draws here and five launch pad sounds
    // below.
    NoFire(5);
    ClickCity(6, 1);
    EXPECT_EQ(sound.Take(), (Sounds{"once 4", "once 4", "once 4", "once 4", "once 4", "once 1"}))
        << "without a player every launch pad is heard, and the dead burn again";
    EXPECT_EQ(form.SvText.Text, "Mordi ...wiped out...");
    EXPECT_TRUE(form.DatorTimer.Enabled());
    ExpectActivitiesClosed();
}

TEST_F(EndOfGame, TheLastTwoWipedOutTogetherLeaveTotalDevastation) {
    Open(0);
    for (int k = 3; k <= TerritoryCount; ++k) WipeOut(k);
    LeaveOneCity(1, 1, 40);
    LeaveOneCity(2, 2, 30);
    Land(1).PlannedActivity = Activity::Attack;
    Land(2).PlannedActivity = Activity::Attack;
    // Draws 1 and 1 mean territory 2 and city 2, the only city Zaey has left; aiming elsewhere
    // would kill nobody.
    AttackAttempt(0, 1, 1); // Quae on Zaey's city 2
    random.Add(3, 0);
    AttackAttempt(0, 0, 0); // Zaey on Quae's city 1
    random.Add(3, 0);
    NoFire(2);
    // Each draw of 0 kills up to 50, more than the 40 and the 30 left, so both sides lose their
    // last city in the same step.
    random.Add({{200, 0}, {200, 0}});

    game.DatorTimerTimer();
    EXPECT_TRUE(checker.AfterStep());

    for (int k = 1; k <= TerritoryCount; ++k) ExpectWipedOut(k);
    EXPECT_EQ(form.ValText.Text, "Total devastation");
    // Both bombs sound before the first burning, so Zaey still strikes although Quae's bomb has
    // already emptied it. The six burnings are the two new dead and the four from before.
    EXPECT_EQ(sound.Take(), (Sounds{"once 0", "once 0", "once 1", "once 1", "once 1", "once 1",
                                    "once 1", "once 1"}));
    EXPECT_FALSE(form.DatorTimer.Enabled());
    EXPECT_FALSE(form.Timermusic.Enabled());
    EXPECT_FALSE(form.PanelFlagg.Visible);
    EXPECT_EQ(form.VinnFlagg.Bitmap, PictureId::None);
    EXPECT_EQ(form.IsEld.Top, -100);
    ExpectActivitiesClosed();
}

TEST_F(EndOfGame, ThePlayersWinScoresItsInhabitantsAndOpensTheNameEntry) {
    Open(5);
    for (int k : {1, 3, 4, 6}) WipeOut(k);
    LeaveOneCity(5, 2, 40);
    LeaveOneCity(2, 3, 20);
    // This also plans launch pads for the four dead territories, yet only the two living ones draw
    // for fire.
    QuietComputers();
    PressAttack();
    NoFire(2);
    random.Add(200, 0);

    ClickCity(2, 3);

    EXPECT_EQ(form.ValText.Text, "Your territory Barec won");
    // The score is the winner's remaining inhabitants, here the single city of 40.
    EXPECT_EQ(game.WinnerScore, 40);
    EXPECT_EQ(game.PlayerTerritory, 5);
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_EQ(form.Focused, &form.HighText) << "40 beats the tenth score: a name is asked";
    EXPECT_TRUE(form.Timermusic.Enabled());
    EXPECT_TRUE(form.PanelFlagg.Visible);
    EXPECT_EQ(form.VinnFlagg.Bitmap, form.DeFlagg.Bitmap);
    EXPECT_NE(form.VinnFlagg.Bitmap, PictureId::None);
    for (int k : {1, 2, 3, 4, 6}) ExpectWipedOut(k);
    EXPECT_EQ(form.DeText.Text, "Barec bombing Zaey, 20.000 inhab. died");
    EXPECT_EQ(sound.Take(), Sounds{"once 0"});
    EXPECT_FALSE(form.DatorTimer.Enabled());
    EXPECT_FALSE(form.SpelHastighet.Visible);
    // The bomb left the stock when Attack was pressed, taking the count from 5 to 4.
    EXPECT_EQ(form.Bomber.Text, "4");
    ExpectActivitiesClosed();
}

TEST_F(EndOfGame, TheLastComputerTerritoryWinsWithoutAScore) {
    Open(0);
    for (int k = 1; k <= 4; ++k) WipeOut(k);
    LeaveOneCity(6, 1, 30);
    QuietComputers();
    Land(5).PlannedActivity = Activity::Attack;
    // Territory draw 5 is Cyog and city draw 0 is city 1, where the last 30 live.
    AttackAttempt(0, 5, 0);
    random.Add(3, 0);
    NoFire(2);
    random.Add(200, 0);

    game.DatorTimerTimer();
    EXPECT_TRUE(checker.AfterStep());

    EXPECT_EQ(form.ValText.Text, "Barec won");
    // The winner's status line is overwritten too, so the bombing message does not survive the
    // final step.
    EXPECT_EQ(form.DeText.Text, "Barec won");
    EXPECT_EQ(form.VinnFlagg.Bitmap, form.DeFlagg.Bitmap);
    EXPECT_TRUE(form.PanelFlagg.Visible);
    EXPECT_TRUE(form.Timermusic.Enabled());
    EXPECT_FALSE(form.DatorTimer.Enabled());
    EXPECT_FALSE(form.PanelHigh.Visible);
    // No player took part, so there is no score and the name entry stays shut.
    EXPECT_EQ(game.WinnerScore, 0);
    EXPECT_TRUE(form.SpelHastighet.Visible);
    // Cyog still activates its launch pad before Barec's bomb falls; then Cyog burns along with
    // the four territories wiped out earlier.
    EXPECT_EQ(sound.Take(),
              (Sounds{"once 4", "once 0", "once 1", "once 1", "once 1", "once 1", "once 1"}));
    for (int k : {1, 2, 3, 4, 6}) ExpectWipedOut(k);
}

// Demo steps in which nobody plans anything, to see what the last phase shows.
class ShownStrength : public EngineTest {
protected:
    void SetUp() override { Open(0); }
    // Scripts one fire draw for each of the six territories, so all of them must be alive when it
    // is called.
    void QuietStep() {
        for (int k = 1; k <= TerritoryCount; ++k) Land(k).PlannedActivity = Activity::None;
        NoFire(TerritoryCount);
        game.DatorTimerTimer();
        EXPECT_TRUE(checker.AfterStep());
    }
};

TEST_F(ShownStrength, GaugesRoundHalvesToEvenAndLabelsShowTheTotal) {
    struct Case {
        int total, progress;
    };
    // Progress is the total divided by 30, with halves going to the even number: 15 gives 0.5 and
    // shows 0, 45 gives 1.5 and shows 2, 75 gives 2.5 and shows 2. It is not capped at 100, as
    // 3500 shows 117.
    const Case cases[][TerritoryCount] = {
        {{1, 0}, {14, 0}, {15, 0}, {16, 1}, {44, 1}, {45, 2}},
        {{75, 2}, {105, 4}, {2955, 98}, {2985, 100}, {3000, 100}, {3500, 117}},
    };
    for (const auto& step : cases) {
        for (int k = 1; k <= TerritoryCount; ++k) LeaveOneCity(k, 1, step[k - 1].total);
        QuietStep();
        for (int k = 1; k <= TerritoryCount; ++k) {
            EXPECT_EQ(game.TerritoryTotals[k], step[k - 1].total);
            EXPECT_EQ(game.form.Territories[k].StrengthGauge->Progress, step[k - 1].progress)
                << step[k - 1].total;
            EXPECT_EQ(game.form.Territories[k].InhabitantLabel->Text,
                      std::to_string(step[k - 1].total) + " th.");
        }
    }
}

TEST_F(ShownStrength, CityPicturesFollowTheirInhabitants) {
    // The pictures change just above 100, 250 and 500, so both sides of each limit are listed. A
    // negative count ends the step as 0 with the ruin's picture.
    const int inhabitants[] = {1, 100, 101, 250, 251, 500, 501, 1000, 7, -5};
    const PictureId pictures[] = {
        PictureId::Hus1, PictureId::Hus1, PictureId::Hus2, PictureId::Hus2, PictureId::Hus3,
        PictureId::Hus3, PictureId::Hus4, PictureId::Hus4, PictureId::Hus1, PictureId::Hus0};
    MakeRuin(2, 4); // brought back from 0 below
    MakeRuin(2, 5);
    // Five values go to each territory: index 7 lands in territory 2, city 3, and the last two
    // land on the ruins made above.
    for (int i = 0; i < 10; ++i) Inhabitants(1 + i / 5, 1 + i % 5) = inhabitants[i];

    QuietStep();

    for (int i = 0; i < 10; ++i) {
        const City& city = Land(1 + i / 5).Cities[1 + i % 5];
        EXPECT_EQ(city.Image->Bitmap, pictures[i]) << inhabitants[i];
        EXPECT_EQ(city.Inhabitants, inhabitants[i] < 0 ? 0 : inhabitants[i]);
    }
}

} // namespace
