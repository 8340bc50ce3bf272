#pragma once

#include "engine/Game.h"

#include <QString>
#include <array>
#include <string>
#include <vector>

// What a screen reader must say after an event, as one utterance: a step's six status lines
// with the player's own first, the prompt, the winner panel, the name entry and the saved
// high score. Each call compares the game with what was told before and tells only the news.
class StepAnnouncement {
public:
    // Takes the game as it stands as already told: nothing of it is news.
    void Remember(const Game& game);
    // The news since the last call, or an empty text.
    QString Next(const Game& game);
    // The player's situation: territory, inhabitants, bombs, launch pads and each enemy's
    // inhabitants; without a player, every territory's inhabitants.
    static QString Situation(const Game& game);

private:
    int steps_ = 0;
    int player_ = 0;
    std::string prompt_;
    bool winner_ = false;
    bool nameEntry_ = false;
    bool highScores_ = false;
    std::vector<std::string> rows_;
};
