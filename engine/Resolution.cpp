#include "engine/Game.h"
#include "engine/StepPhases.h"

// Victim by victim: its own activity, then every attack and every propaganda aimed at it,
// the lower-numbered territory first. A wiped-out territory no longer acts, also when steps
// come faster than the animation that clears its activity.
void ResolveVictims(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        if (game.TerritoryTable[k].Alive != 1) continue;
        ResolveOwnActivity(game, k);
        for (int j = 1; j <= TerritoryCount; ++j) {
            const LandPost& actor = game.TerritoryTable[j];
            if (actor.TargetTerritory != k || actor.Alive != 1) continue;
            if (actor.CurrentActivity == Activity::Attack) ResolveAttack(game, j, k);
            if (actor.CurrentActivity == Activity::Propaganda) ResolvePropaganda(game, j, k);
        }
    }
}
