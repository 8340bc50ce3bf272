#include "engine/Game.h"
#include "engine/StepPhases.h"

namespace {

// k's attack or propaganda of this step goes to an inhabited city of the player instead.
// The player is alive, so some city of the player has inhabitants.
void TurnOnPlayer(Game& game, int k) {
    const int p = game.PlayerTerritory;
    LandPost& land = game.TerritoryTable[k];
    land.TargetTerritory = p;
    do {
        land.TargetCity = game.random.below(5) + 1;
    } while (game.TerritoryTable[p].Cities[land.TargetCity].Inhabitants <= 0);
}

} // namespace

// A player who repeats Factory or Propaganda draws the others' fire.
void ReactToRepeatedAction(Game& game) {
    const int p = game.PlayerTerritory;
    if (p == 0) return;
    const LandPost& player = game.TerritoryTable[p];
    const Activity previous = player.CurrentActivity;
    const Activity present = player.PlannedActivity;
    if (previous == Activity::Factory && present == Activity::Factory) {
        for (int k = 1; k <= TerritoryCount; ++k)
            if (k != p && game.TerritoryTable[k].Alive == 1) TurnOnPlayer(game, k);
    } else if (previous == Activity::Propaganda && present == Activity::Propaganda) {
        for (int k = 1; k <= TerritoryCount; ++k) {
            const int draw = game.random.below(10);
            if (draw == 1 && k != p && game.TerritoryTable[k].Alive == 1) TurnOnPlayer(game, k);
        }
    }
}
