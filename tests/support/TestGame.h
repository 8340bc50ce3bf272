#pragma once

#include "engine/Game.h"
#include "support/NoFiles.h"
#include "support/RecordingSound.h"
#include "support/ScriptedRandom.h"

// A game on the form model with a scripted random source and a recording sound port. Its
// file system has no files, so no high-score file of the developer's is read or written.
struct TestGame {
    ScriptedRandom random;
    RecordingSound sound;
    NoFiles files;
    Game game{random, sound, files};
    Form& form = game.form;

    // Draws of a new game: one target territory 1..5 per territory.
    void ScriptNewGame(int target = 0) {
        for (int k = 1; k <= TerritoryCount; ++k) random.Add(5, target);
    }
    // A new game with territory `player` chosen (0: none, as in the demo).
    void StartWith(int player) {
        ScriptNewGame();
        game.NewGame();
        if (player == 0) {
            game.TerritoryChosen();
            return;
        }
        form.Territories[player].ChoiceButton->OnClick();
    }
};
