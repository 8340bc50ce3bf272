/*
 * Plays whole games on seeded random numbers, one set as demos and one with a scripted player, and
 * checks the engine after every step. Play builds a fresh Game for each seed and starts it through
 * the form's buttons. It lets ScriptedPlayer move until its territory is lost or the game is over,
 * then fires the computer's timer until it stops. Both loops pass their steps to afterStep, which
 * runs the InvariantChecker and compares the buttons with the stock. Outcomes gather in the
 * fixture's tally, which the test compares with the number of games.
 */
#include "EngineTestGame.h"
#include "support/FreeRandom.h"

#include <iostream>
#include <random>
#include <vector>

namespace {

// Accepts only the seventeen sounds of the library.
class CheckedSound : public SoundPort {
public:
    void PlaySoundOnce(SoundId sound) override { Check(sound); }
    void PlaySoundLooping(SoundId sound) override { Check(sound); }
    void StopSound(SoundId sound) override { Check(sound); }

private:
    static void Check(SoundId sound) {
        const int n = SoundNumber(sound);
        EXPECT_TRUE(n >= 0 && n <= 16) << "sound " << n;
    }
};

// A player who now presses any enabled button and, when asked for a city, usually clicks
// an enabled one and now and then presses another button instead; and now plays to win:
// attacks when armed, aiming at the smallest city still standing, arms when it has bombs,
// builds otherwise.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned seed) : choice_(seed) {}

    void Turn(Form& f, Game& game) {
        if (Below(2) == 0)
            PlayAtRandom(f, game);
        else
            PlayToWin(f, game);
    }

private:
    void PlayAtRandom(Form& f, Game& game) {
        Button* button = Pick(Usable({&f.Bygg, &f.Propaganda, &f.BombRamp, &f.Anfall}));
        button->OnClick();
        // Bygg and BombRamp finish the turn by themselves; the other two wait for a city.
        if (button != &f.Propaganda && button != &f.Anfall) return;
        if (Below(10) == 0) {
            Pick(Usable({&f.Bygg, &f.BombRamp}))->OnClick();
            return;
        }
        std::vector<Picture*> cities;
        for (int k = 1; k <= TerritoryCount; ++k)
            for (int c = 1; c <= CityCount; ++c)
                if (game.form.Territories[k].Cities[c]->Enabled)
                    cities.push_back(game.form.Territories[k].Cities[c]);
        Pick(cities)->OnClick();
    }

    void PlayToWin(Form& f, Game& game) {
        if (f.Anfall.Enabled) {
            f.Anfall.OnClick();
            Picture* smallest = nullptr;
            int fewest = 0;
            for (int k = 1; k <= TerritoryCount; ++k) {
                for (int c = 1; c <= CityCount; ++c) {
                    const City& city = game.TerritoryTable[k].Cities[c];
                    if (!city.Image->Enabled || city.Inhabitants == 0) continue;
                    // Strictly fewer, so the first of equal cities stays: with 250, 100 and 100
                    // inhabitants the first 100 is kept. The null test comes first because fewest
                    // means nothing until a city is found.
                    if (smallest == nullptr || city.Inhabitants < fewest) {
                        smallest = city.Image;
                        fewest = city.Inhabitants;
                    }
                }
            }
            // A failure here leaves only PlayToWin; Play notices it through HasFatalFailure.
            ASSERT_NE(smallest, nullptr);
            smallest->OnClick();
        } else if (f.BombRamp.Enabled && f.Bomber.Text != "0") {
            // Bomber shows the stock as text, so "0" means there is nothing to arm and building
            // comes first.
            f.BombRamp.OnClick();
        } else {
            f.Bygg.OnClick();
        }
    }

    template <typename T> T* Pick(const std::vector<T*>& from) {
        EXPECT_FALSE(from.empty());
        return from[Below(static_cast<int>(from.size()))];
    }
    static std::vector<Button*> Usable(std::initializer_list<Button*> buttons) {
        std::vector<Button*> usable;
        for (Button* b : buttons)
            if (b->Enabled) usable.push_back(b);
        return usable;
    }
    // n must be at least 1, since both ends of the range can be drawn: Below(10) gives 0 to 9, so
    // a test for 0 succeeds one time in ten.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choice_); }
    std::mt19937 choice_;
};

struct Tally {
    long steps = 0;
    int playerWins = 0, computerWins = 0, devastations = 0, longest = 0;
};

class RandomGames : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int Games = 2000;
    static constexpr int StepLimit = 20000;

    // One whole game; the player, if any, plays until its territory wins or is wiped out,
    // then the computer's timer plays on to the end. Every step is checked.
    void Play(unsigned seed, bool withPlayer) {
        FreeRandom random(seed);
        CheckedSound sound;
        NoFiles files;
        Game game(random, sound, files);
        Form& f = game.form;
        InvariantChecker checker(game);
        // The player has a generator of its own, so its choices use up none of the game's draws;
        // seed 1 gives it 7920.
        ScriptedPlayer player(seed * 7919u + 1);
        // Half the games tick the animation after every step, as at a slow speed; the others
        // never do, as when steps come faster than the ticks.
        const bool ticks = seed % 2 == 0;

        f.Nytt.OnClick();
        checker.NewGame();
        // The seeds walk through the territories: with six of them, seed 1 chooses territory 2 and
        // seed 6 territory 1.
        if (withPlayer)
            Territory(f, 1 + seed % TerritoryCount).OnClick();
        else
            f.Demo.OnClick();

        int steps = 0;
        // A failed ASSERT in here returns from the lambda only, so both loops must ask
        // HasFatalFailure afterwards.
        const auto afterStep = [&] {
            ++steps;
            ASSERT_TRUE(checker.AfterStep()) << "seed " << seed << " step " << steps;
            ExpectButtonsMatchStock(game, seed, steps);
            if (ticks) f.AnimTimer.OnTimer();
            game.MapLinesPending = 0;
            f.Messages.clear();
        };
        if (!withPlayer) afterStep();
        while (game.PlayerTerritory != 0 && !Over(game) && steps < StepLimit) {
            player.Turn(f, game);
            // A turn counts as a step only if it left MapLinesPending at 1; afterStep sets it back
            // to 0, so that one step is not counted twice.
            if (game.MapLinesPending == 1) afterStep();
            if (HasFatalFailure()) return;
        }
        // Carries a whole demo, or the rest of a game whose player is wiped out. While a player
        // lives the timer must be off, so a player's win skips this loop.
        while (f.DatorTimer.Enabled() && steps < StepLimit) {
            f.DatorTimer.OnTimer();
            afterStep();
            if (HasFatalFailure()) return;
        }
        // Tells a game cut off by the limit from one that ended; a game of exactly 20000 steps
        // fails too.
        ASSERT_LT(steps, StepLimit) << "seed " << seed << " never ended";

        ASSERT_TRUE(Over(game)) << "seed " << seed;
        const int alive = Alive(game);
        // Attack may stay enabled: a launch pad whose step ended the game still arms it.
        for (const Button* b : {&f.Bygg, &f.BombRamp, &f.Propaganda})
            EXPECT_FALSE(b->Enabled) << b->Name << " seed " << seed;
        EXPECT_FALSE(f.PanelKarta.Enabled) << "seed " << seed;
        EXPECT_FALSE(f.DatorTimer.Enabled()) << "seed " << seed;
        // PlayerTerritory goes to 0 when the player is wiped out, so a value still set at the end
        // means a win. Otherwise one survivor is a computer's win and none is devastation.
        if (game.PlayerTerritory != 0) {
            ++tally.playerWins;
            EXPECT_EQ(game.WinnerScore, game.TerritoryTotals[game.PlayerTerritory]);
        } else if (alive == 1) {
            ++tally.computerWins;
        } else {
            ++tally.devastations;
            EXPECT_EQ(f.ValText.Text, "Total devastation");
        }
        tally.steps += steps;
        if (steps > tally.longest) tally.longest = steps;
    }

    static int Alive(const Game& game) {
        int alive = 0;
        for (int k = 1; k <= TerritoryCount; ++k) alive += game.TerritoryTable[k].Alive;
        return alive;
    }
    static bool Over(const Game& game) { return Alive(game) <= 1; }

    static Button& Territory(Form& f, int k) { return *f.Territories[k].ChoiceButton; }

    // While the player lives, Launch pad and Attack are offered only with stock to use.
    static void ExpectButtonsMatchStock(const Game& game, unsigned seed, int step) {
        const int p = game.PlayerTerritory;
        if (p == 0) {
            EXPECT_FALSE(game.form.Bygg.Enabled) << "seed " << seed << " step " << step;
            return;
        }
        const LandPost& land = game.TerritoryTable[p];
        // Checked in one direction only: a disabled button with stock in hand passes.
        if (game.form.BombRamp.Enabled) {
            EXPECT_GT(land.LaunchPads, 0) << "seed " << seed << " step " << step;
        }
        if (game.form.Anfall.Enabled) {
            EXPECT_GT(land.Bombs, 0) << "seed " << seed << " step " << step;
        }
        EXPECT_FALSE(game.form.DatorTimer.Enabled()) << "seed " << seed << " step " << step;
    }

    Tally tally;
};

TEST_P(RandomGames, EndWithEveryStepKeepingTheInvariants) {
    const bool withPlayer = GetParam();
    for (unsigned seed = 1; seed <= Games; ++seed) {
        Play(seed, withPlayer);
        if (HasFatalFailure()) return;
    }
    std::cout << Games << " games " << (withPlayer ? "with a player" : "without a player") << ": "
              << tally.steps << " steps, longest " << tally.longest << "; player won "
              << tally.playerWins << ", computer won " << tally.computerWins
              << ", total devastation " << tally.devastations << "\n";
    // A finished game raises exactly one of the three counts, so the sum shows that every seed was
    // played to its end.
    EXPECT_EQ(tally.playerWins + tally.computerWins + tally.devastations, Games);
    if (!withPlayer) {
        EXPECT_EQ(tally.playerWins, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomGames, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithPlayer" : "Demo";
                         });

} // namespace
