#pragma once

#include "support/InvariantChecker.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Sounds = std::vector<std::string>;

// A game on the form model with every draw scripted and every sound recorded, opened with
// a territory chosen (or none, as in the demo), and checked against the invariants of the
// game state after every step it runs.
class EngineTest : public ::testing::Test, protected TestGame {
protected:
    // New game with the given territory as the player's (0: none); every starting target
    // territory is 1.
    void Open(int player) {
        StartWith(player);
        checker.NewGame();
        sound.Take();
    }

    LandPost& Land(int k) { return game.TerritoryTable[k]; }
    int& Inhabitants(int k, int c) { return game.TerritoryTable[k].Cities[c].Inhabitants; }

    // Every computer territory activates a launch pad next: its planning draws nothing.
    void QuietComputers() {
        for (int k = 1; k <= TerritoryCount; ++k)
            if (k != game.PlayerTerritory) Land(k).PlannedActivity = Activity::LaunchPad;
    }
    // Empties every city of territory k but city `kept`, which keeps `left` inhabitants.
    void LeaveOneCity(int k, int kept, int left) {
        for (int c = 1; c <= CityCount; ++c)
            if (c != kept) MakeRuin(k, c);
        Inhabitants(k, kept) = left;
    }
    // City c of territory k as a ruin that an earlier step left.
    void MakeRuin(int k, int c) {
        Inhabitants(k, c) = 0;
        Land(k).Cities[c].IconLevel = 0;
        Land(k).Cities[c].Image->CopyFrom(form.hus0);
    }
    // Wipes territory k out the way a step does, at the end of a step of its own.
    void WipeOut(int k) {
        Land(k).Alive = 0;
        Land(k).PlannedActivity = Activity::None;
        Land(k).CurrentActivity = Activity::None;
        for (int c = 1; c <= CityCount; ++c) {
            MakeRuin(k, c);
            Land(k).Cities[c].Image->Enabled = false;
        }
        game.form.Territories[k].Flag->Visible = false;
        game.form.Territories[k].StrengthGauge->Visible = false;
        game.form.Territories[k].InhabitantLabel->Visible = false;
    }
    // The warehouse-fire draws of phase 7 for `count` living territories, none of them hit.
    void NoFire(int count) { random.Repeat(count, 30, 0); }

    // One attempt of a computer's attack search: r, then the target drawn as 0..5.
    void AttackAttempt(int r, int territoryDraw, int cityDraw) {
        random.Add({{2, r}, {6, territoryDraw}, {5, cityDraw}});
    }

    void Step(Activity activity, int territory, int city) {
        game.EngineStep(activity, territory, city);
        EXPECT_TRUE(checker.AfterStep());
    }
    // Clicks a city the way the window does: its click handler.
    void ClickCity(int k, int c) {
        game.form.Territories[k].Cities[c]->OnClick();
        EXPECT_TRUE(checker.AfterStep());
    }
    void Click(Button& button) { button.OnClick(); }
    // Presses Attack as if a launch pad had armed it.
    void PressAttack() {
        form.Anfall.Enabled = true;
        Click(form.Anfall);
    }

    InvariantChecker checker{game};
};
