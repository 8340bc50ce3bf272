// The music timer on the form model: armed by a resize and by a game with a winner, fired once
// two seconds later, stopped by a new game or a demo.

#include "engine/Game.h"
#include "support/FreeRandom.h"
#include "support/NoFiles.h"
#include "support/RecordingSound.h"

#include <gtest/gtest.h>

namespace {

// Fixture with a whole game on test doubles. The tests call the timer handlers themselves, so no
// real time passes.
class MusicTimer : public testing::Test {
protected:
    FreeRandom random{7};
    RecordingSound sound;
    NoFiles files;
    // Declared after the three objects it is constructed with, so they exist before it and outlive
    // it.
    Game game{random, sound, files};
    Timer& timer = game.form.Timermusic;

    // Lets the computer play the demo until the game ends; false if it never does.
    bool PlayDemoToTheEnd() {
        game.DemoClick();
        // The step limit keeps a game that never ends from hanging the test; the timer is then
        // still enabled and the result is false.
        for (int step = 0; step < 20000 && game.form.DatorTimer.Enabled(); ++step)
            game.DatorTimerTimer();
        return !game.form.DatorTimer.Enabled();
    }
    int Survivors() const {
        int alive = 0;
        for (int k = 1; k <= TerritoryCount; ++k) alive += game.TerritoryTable[k].Alive == 1;
        return alive;
    }
    int MusicStarts() const {
        // Counts only the calls still in the log, so a test that wants a fresh count calls Take()
        // first.
        int starts = 0;
        for (const std::string& call : sound.calls) starts += call == "once 16";
        return starts;
    }
};

TEST_F(MusicTimer, WaitsTwoSecondsDisarmedUntilTheWindowTakesItsSize) {
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval, 2000);
    game.FormResize();
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(MusicStarts(), 0) << "the music waits for the timer";
}

TEST_F(MusicTimer, FiresOncePlayingTheTrackFromItsStartAndDisarms) {
    game.FormResize();
    timer.OnTimer();
    EXPECT_EQ(sound.Take(), (std::vector<std::string>{"once 16"}));
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(MusicTimer, ArmingAgainWhileItWaitsKeepsTheFirstWait) {
    game.FormResize();
    // Taken after the first arming, so any restart by the next two resizes would show as a higher
    // count.
    const unsigned starts = timer.Starts();
    game.FormResize();
    game.FormResize();
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Starts(), starts) << "the two seconds run from the first arming";
}

TEST_F(MusicTimer, AResizeDuringTheMusicStartsItAgainTwoSecondsLater) {
    game.FormResize();
    timer.OnTimer();
    game.NyttClick();
    game.FormResize();
    EXPECT_TRUE(timer.Enabled());
    // Drops what the earlier steps logged, so the comparison below sees only what the second
    // firing plays.
    sound.Take();
    timer.OnTimer();
    EXPECT_EQ(sound.Take(), (std::vector<std::string>{"once 16"}));
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(MusicTimer, NewGameAndDemoStopTheMusicAndDisarmAWaitingTimer) {
    for (void (Game::*start)() : {&Game::NyttClick, &Game::DemoClick}) {
        game.FormResize();
        timer.OnTimer();
        // Firing leaves the timer disarmed, so without this second resize the last check couldn't
        // show that the start disarms anything.
        game.FormResize();
        sound.Take();
        (game.*start)();
        const std::vector<std::string> calls = sound.Take();
        // Other calls may be logged as well; what counts is that the track is stopped and not
        // started again.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "stop 16"), calls.end());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "once 16"), 0);
        EXPECT_FALSE(timer.Enabled());
    }
}

TEST_F(MusicTimer, EveryDemoGameThatEndsWithAWinnerArmsIt) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Reseeds the object the game was constructed with, so one Game plays all 20 demos in a
        // row.
        random = FreeRandom(seed);
        sound.Take();
        ASSERT_TRUE(PlayDemoToTheEnd()) << "seed " << seed;
        ASSERT_EQ(Survivors(), 1) << "seed " << seed;
        EXPECT_TRUE(timer.Enabled()) << "seed " << seed;
        timer.OnTimer();
        // Exactly one start also shows that the demo itself played no music before the timer
        // fired.
        EXPECT_EQ(MusicStarts(), 1) << "seed " << seed;
    }
}

TEST_F(MusicTimer, TotalDevastationPlaysNoMusic) {
    game.DemoClick();
    // Every city empties at once: the step wipes out all six territories together.
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c) game.TerritoryTable[k].Cities[c].Inhabitants = 0;
    game.DatorTimerTimer();
    // Makes sure the game did end this way; otherwise a disarmed timer could just mean that play
    // was still going on.
    ASSERT_EQ(game.form.ValText.Text, "Total devastation");
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(MusicStarts(), 0);
}

} // namespace
