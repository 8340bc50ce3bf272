/*
 * Carries the player's choice through a step, keeping the previous action readable until the
 * computer has planned and repeats are checked; without a player each phase returns at once.
 */
#include "engine/Game.h"
#include "engine/NumberText.h"
#include "engine/StepPhases.h"

// The player's record keeps the previous action in CurrentActivity until the computer has
// planned, so that a repeated action can be seen.
void StorePlayerAction(Game& game, Activity activity, int territory, int city) {
    if (game.PlayerTerritory == 0) return;
    LandPost& player = game.TerritoryTable[game.PlayerTerritory];
    // Must precede the overwrite below: Factory after Factory leaves both fields Factory, which
    // ReactToRepeatedAction looks for.
    player.CurrentActivity = player.PlannedActivity;
    player.PlannedActivity = activity;
    player.TargetTerritory = territory;
    player.TargetCity = city;
}

void RunPlayerFactory(Game& game) {
    if (game.PlayerTerritory == 0) return;
    LandPost& player = game.TerritoryTable[game.PlayerTerritory];
    if (player.PlannedActivity != Activity::Factory) return;
    // Each draw adds 1 to 3, bombs first; swapping these lines would change which draw feeds which
    // stock.
    player.Bombs += game.random.below(3) + 1;
    player.LaunchPads += game.random.below(3) + 1;
    if (player.LaunchPads > 0) game.form.BombRamp.Enabled = true;
    SetNumber(game.form.Bomber.Text, player.Bombs);
    SetNumber(game.form.Ramper.Text, player.LaunchPads);
}

void MakePlayerActivityCurrent(Game& game) {
    if (game.PlayerTerritory == 0) return;
    LandPost& player = game.TerritoryTable[game.PlayerTerritory];
    player.CurrentActivity = player.PlannedActivity;
}
