#pragma once

#include "engine/ActivityPictures.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

// A game just opened with "New Game", its six starting draws taken, and the means to put a
// territory's markers in the state an engine step leaves them in.
class OpenedGame : public ::testing::Test, protected TestGame {
protected:
    OpenedGame() {
        ScriptNewGame();
        game.NewGame();
        sound.Take();
    }

    // The markers of territory k at home with the pictures of the activity, as the step shows it.
    void Show(int k, Activity activity, int targetTerritory = 0, int targetCity = 0) {
        LandPost& land = game.TerritoryTable[k];
        land.CurrentActivity = activity;
        land.TargetTerritory = targetTerritory;
        land.TargetCity = targetCity;
        land.ActivityMarker->Top = HomePosition[k].Top;
        land.ActivityMarker->Left = HomePosition[k].Left;
        if (activity != Activity::None) ShowActivityPictures(game.form, land, activity);
    }

    // The map as a step leaves it: clean, with its lines still to be drawn.
    void StepDone() {
        game.form.Karta.CopyFrom(game.form.Kartaorig);
        game.MapLinesPending = 1;
    }
};
