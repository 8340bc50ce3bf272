/*
 * Plays the computer-only game through the form's click and timer handlers. No real time passes:
 * the tests fire the timers by hand and read their enabled state and interval as results. A demo
 * is started by its button, the speed button opens the group of speeds, and choosing an item there
 * sets the step timer. Games that must finish are stepped until the engine switches that timer
 * off. All of this runs on one game object per test, so a speed or a territory's state can carry
 * over from one game to the next.
 */
#include "engine/Game.h"
#include "support/FreeRandom.h"
#include "support/NoFiles.h"
#include "support/RecordingSound.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class DemoMode : public ::testing::Test {
protected:
    // Runs the computer's timer, with an animation tick after every tenth step as at the
    // fastest speed, until the engine stops it. Returns the steps run.
    int RunComputerToTheEnd() {
        int steps = 0;
        // A return value equal to StepLimit means that the timer was still on or stopped only at
        // the very last step, so callers assert a smaller number.
        while (game.form.DatorTimer.Enabled() && steps < StepLimit) {
            game.form.DatorTimer.OnTimer();
            ++steps;
            if (steps % 10 == 0) game.form.AnimTimer.OnTimer();
            // Nothing here reads the recorded sounds, and without this they would pile up over
            // thousands of steps.
            sound.calls.clear();
        }
        return steps;
    }

    void ChooseSpeed(int item) {
        game.form.RGroupDemo.ItemIndex = item;
        game.form.RGroupDemo.OnClick();
    }

    int AliveCount() const {
        int alive = 0;
        // Adds the field as a number, so the sum is a count only while Alive is 0 or 1.
        for (int k = 1; k <= TerritoryCount; ++k) alive += game.TerritoryTable[k].Alive;
        return alive;
    }

    static constexpr int StepLimit = 50000;
    // The fixed seed makes each run repeatable. These three members stand before the game because
    // members are initialised in declaration order and the game is constructed from them.
    FreeRandom random{20240607};
    RecordingSound sound;
    NoFiles files;
    Game game{random, sound, files};
};

TEST_F(DemoMode, DemoInTheMiddleOfAGameHandsAllSixToTheComputer) {
    Form& f = game.form;
    f.Nytt.OnClick();
    f.Sverige.OnClick();
    f.Bygg.OnClick();
    f.Propaganda.OnClick(); // the map waits for a target city
    ASSERT_TRUE(f.PanelKarta.Enabled);

    f.Demo.OnClick();

    EXPECT_EQ(game.PlayerTerritory, 0);
    EXPECT_EQ(f.LandNamn.Text, "Demo");
    EXPECT_EQ(f.ValText.Text, "");
    for (const Label* count : {&f.Bomber, &f.Ramper, &f.RamText, &f.BomText})
        EXPECT_FALSE(count->Visible) << count->Name;
    // The loop includes territory 3, the player's until the click, whose cities were disabled as
    // targets.
    for (int k = 1; k <= TerritoryCount; ++k) {
        EXPECT_EQ(game.TerritoryTable[k].ComputerControlled, 1) << k;
        EXPECT_FALSE(game.form.Territories[k].StatusLine->font.bold) << k;
        for (int c = 1; c <= CityCount; ++c)
            EXPECT_TRUE(game.form.Territories[k].Cities[c]->Enabled);
    }
    // No timer has been fired in this test, so the pending lines must come from the click itself.
    EXPECT_EQ(game.MapLinesPending, 1) << "one engine step runs before the click returns";
    EXPECT_TRUE(f.DatorTimer.Enabled());
    EXPECT_TRUE(f.SpelHastighet.Visible);
    EXPECT_FALSE(f.PanelKarta.Enabled);
    for (const Button* b : f.ActivityButtons) EXPECT_FALSE(b->Enabled) << b->Name;
    EXPECT_EQ(game.WinnerScore, 0);
    EXPECT_FALSE(f.PanelHigh.Visible);
}

TEST_F(DemoMode, EachSpeedSetsItsIntervalAndKeepsTheTimerRunning) {
    const int intervals[] = {10, 500, 1000, 3000, 5000, 10000};
    game.form.Demo.OnClick();
    game.form.SpelHastighet.OnClick();
    ASSERT_TRUE(game.form.RGroupDemo.Visible);
    // Counts down so that the loop ends on item 0 with interval 10, the value that must survive
    // the choice of -1 below.
    for (int item = 5; item >= 0; --item) {
        const unsigned starts = game.form.DatorTimer.Starts();
        ChooseSpeed(item);
        EXPECT_EQ(game.form.DatorTimer.Interval, intervals[item]);
        EXPECT_TRUE(game.form.DatorTimer.Enabled());
        EXPECT_EQ(game.form.DatorTimer.Starts(), starts + 1) << "the wait starts over";
    }
    ChooseSpeed(-1);
    EXPECT_EQ(game.form.DatorTimer.Interval, 10) << "no item selected changes nothing";
}

TEST_F(DemoMode, TheSpeedOutlivesTheGame) {
    Form& f = game.form;
    f.Demo.OnClick();
    f.SpelHastighet.OnClick();
    ChooseSpeed(0);

    f.Nytt.OnClick();
    EXPECT_FALSE(f.RGroupDemo.Visible);
    EXPECT_FALSE(f.DatorTimer.Enabled());
    EXPECT_EQ(f.DatorTimer.Interval, 10);

    // No speed is chosen in this second demo, so the interval checked below is the one carried
    // over.
    f.Demo.OnClick();
    EXPECT_TRUE(f.DatorTimer.Enabled());
    EXPECT_EQ(f.DatorTimer.Interval, 10);
    f.SpelHastighet.OnClick();
    EXPECT_EQ(f.RGroupDemo.ItemIndex, 0) << "the group shows the last choice again";
}

TEST_F(DemoMode, GameSpeedDoesNothingUnlessTheComputerPlaysAlone) {
    Form& f = game.form;
    // Hidden by hand, so the check does not depend on how the form starts out.
    f.RGroupDemo.Visible = false;
    f.SpelHastighet.OnClick();
    EXPECT_FALSE(f.RGroupDemo.Visible) << "before any demo";

    f.Nytt.OnClick();
    f.Finland.OnClick();
    f.Bygg.OnClick();
    f.SpelHastighet.OnClick();
    EXPECT_FALSE(f.RGroupDemo.Visible) << "with a living player";

    f.Demo.OnClick();
    ChooseSpeed(0);
    // A count below the limit proves that the timer went off. The speed button stays visible even
    // then, so its visibility does not tell whether a click opens the group.
    ASSERT_LT(RunComputerToTheEnd(), StepLimit);
    EXPECT_TRUE(f.SpelHastighet.Visible);
    f.SpelHastighet.OnClick();
    EXPECT_FALSE(f.RGroupDemo.Visible) << "after the demo has ended";
}

TEST_F(DemoMode, TheTimerTakesOverOnceThePlayerIsWipedOut) {
    Form& f = game.form;
    // This first demo only serves to choose the slowest speed, which the takeover further down
    // must pick up.
    f.Demo.OnClick();
    f.SpelHastighet.OnClick();
    ChooseSpeed(5);

    f.Nytt.OnClick();
    f.Sverige.OnClick();
    // Propaganda that backfires on Mordi could bring people back; empty it until it falls.
    for (int tries = 0; tries < 10 && game.PlayerTerritory != 0; ++tries) {
        for (int c = 1; c <= CityCount; ++c) game.TerritoryTable[3].Cities[c].Inhabitants = 0;
        f.Bygg.OnClick();
    }

    EXPECT_EQ(game.PlayerTerritory, 0);
    // The player's territory name stays, whereas a click on Demo would have replaced it.
    EXPECT_EQ(f.LandNamn.Text, "Mordi");
    EXPECT_TRUE(f.DatorTimer.Enabled());
    EXPECT_EQ(f.DatorTimer.Interval, 10000) << "the speed chosen in the demo";
    EXPECT_TRUE(f.SpelHastighet.Visible);
    f.SpelHastighet.OnClick();
    EXPECT_TRUE(f.RGroupDemo.Visible);

    ASSERT_LT(RunComputerToTheEnd(), StepLimit);
    EXPECT_LE(AliveCount(), 1);
    EXPECT_EQ(game.TerritoryTable[3].Alive, 0);
    EXPECT_EQ(game.WinnerScore, 0) << "a computer's victory scores nothing";
}

TEST_F(DemoMode, ADemoAtFullSpeedPlaysToItsEnd) {
    Form& f = game.form;
    // Each run after the first starts from the finished game of the one before.
    for (int run = 0; run < 3; ++run) {
        f.Demo.OnClick();
        ChooseSpeed(0);
        ASSERT_LT(RunComputerToTheEnd(), StepLimit);
        const int alive = AliveCount();
        EXPECT_LE(alive, 1);
        if (alive == 1)
            EXPECT_EQ(f.ValText.Text.substr(f.ValText.Text.size() - 4), " won");
        else
            EXPECT_EQ(f.ValText.Text, "Total devastation");
        EXPECT_TRUE(f.AnimTimer.Enabled());

        // The helper ticks the animation only after every tenth step: a game ending at step 1234
        // had its last tick at 1230. This tick follows the final step before the dead territories
        // are checked.
        f.AnimTimer.OnTimer();
        for (int k = 1; k <= TerritoryCount; ++k) {
            const LandPost& land = game.TerritoryTable[k];
            if (land.Alive == 0) {
                EXPECT_EQ(land.PlannedActivity, Activity::None);
                EXPECT_EQ(land.CurrentActivity, Activity::None);
            }
        }
    }
}

} // namespace
