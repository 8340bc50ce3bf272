#pragma once

#include "engine/Game.h"

#include <array>
#include <gtest/gtest.h>

// Checks the invariants of the game state that hold after every engine step: stocks and
// inhabitants never negative; every city's icon level and picture follow its inhabitants;
// Alive is 0 exactly for the territories whose total has reached 0 in this game, and never
// comes back; the player's territory, if any, is alive and not run by the computer; every
// living territory that attacks or spreads propaganda has a target city. Call NewGame()
// after each new game, then AfterStep() after every step.
class InvariantChecker {
public:
    explicit InvariantChecker(const Game& game) : game_(game) {}

    void NewGame() { reachedZero_.fill(false); }
    ::testing::AssertionResult AfterStep();

private:
    const Game& game_;
    std::array<bool, TerritoryCount + 1> reachedZero_{};
};
