#include "engine/Game.h"
#include "engine/StepPhases.h"

namespace {

constexpr int SearchAttempts = 1000;

// What a computer territory plans next, by one draw: after building, one of the two;
// after an attack or propaganda, one of the three.
constexpr Activity AfterFactory[] = {Activity::Propaganda, Activity::LaunchPad};
constexpr Activity AfterAction[] = {Activity::Factory, Activity::Propaganda, Activity::LaunchPad};

bool FavoursLaunchPads(int k) {
    return k == 4 || k == 5;
}
bool FavoursPropaganda(int k) {
    return k == 1 || k == 2;
}

// The player aims at k and is alive: then k may answer by aiming back.
bool PlayerAimsAt(const Game& game, int k) {
    const int p = game.PlayerTerritory;
    return p != 0 && game.TerritoryTable[p].TargetTerritory == k &&
           game.TerritoryTable[p].Alive == 1;
}

// An attempt fits when it aims at an inhabited city of another living territory.
bool TargetFits(const Game& game, int k) {
    const LandPost& land = game.TerritoryTable[k];
    const LandPost& target = game.TerritoryTable[land.TargetTerritory];
    return land.TargetTerritory != k && target.Cities[land.TargetCity].Inhabitants > 0 &&
           target.Alive == 1;
}

// Each attempt: a draw r; k aims back at the player who aims at it when r is 1, at a drawn
// territory otherwise; the activity may then change the territory; last the city is drawn.
// Returns false when no attempt fits.
template <class Amend> bool SearchTarget(Game& game, int k, Amend amend) {
    const int p = game.PlayerTerritory;
    LandPost& land = game.TerritoryTable[k];
    for (int attempt = 1; attempt <= SearchAttempts; ++attempt) {
        const int r = game.random.below(2);
        const bool aimsBack = PlayerAimsAt(game, k) && r == 1;
        land.TargetTerritory = aimsBack ? p : game.random.below(6) + 1;
        amend(aimsBack);
        land.TargetCity = game.random.below(5) + 1;
        if (TargetFits(game, k)) return true;
    }
    return false;
}

// A drawn player is drawn again, half of the time.
bool SearchAttackTarget(Game& game, int k) {
    const int p = game.PlayerTerritory;
    LandPost& land = game.TerritoryTable[k];
    return SearchTarget(game, k, [&](bool aimsBack) {
        if (!aimsBack && land.TargetTerritory == p && game.random.below(2) == 1)
            land.TargetTerritory = game.random.below(6) + 1;
    });
}

// Propaganda goes to the player only while the player aims at k.
bool SearchPropagandaTarget(Game& game, int k) {
    const int p = game.PlayerTerritory;
    LandPost& land = game.TerritoryTable[k];
    return SearchTarget(game, k, [&](bool) {
        if (p == 0) return;
        LandPost& player = game.TerritoryTable[p];
        if (player.TargetTerritory != k && land.TargetTerritory == p)
            land.TargetTerritory = k;
        else if (player.TargetTerritory == 0)
            player.TargetTerritory = game.random.below(6) + 1;
    });
}

// A territory that finds no target loses its stocks and builds instead.
void GiveUp(LandPost& land) {
    land.PlannedActivity = Activity::Factory;
    land.CurrentActivity = Activity::Factory;
    land.LaunchPads = 0;
    land.Bombs = 0;
}

// k takes up an action that needs a target and searches one; without it, k gives up.
bool TakeUp(Game& game, int k, Activity action, bool (*search)(Game&, int)) {
    LandPost& land = game.TerritoryTable[k];
    land.CurrentActivity = action;
    if (search(game, k)) return true;
    GiveUp(land);
    return false;
}

// Without both bombs and launch pads a territory builds next; with them it draws.
Activity NextAfterAction(Game& game, const LandPost& land) {
    if (land.Bombs <= 0 || land.LaunchPads <= 0) return Activity::Factory;
    return AfterAction[game.random.below(3)];
}

void PlanFactory(Game& game, int k) {
    LandPost& land = game.TerritoryTable[k];
    land.Bombs += game.random.below(3) + 1;
    land.LaunchPads += game.random.below(3) + 1;
    land.CurrentActivity = Activity::Factory;
    land.PlannedActivity = AfterFactory[game.random.below(2)];
    if (FavoursLaunchPads(k) && game.random.below(4) != 1)
        land.PlannedActivity = Activity::LaunchPad;
}

void PlanPropaganda(Game& game, int k) {
    if (!TakeUp(game, k, Activity::Propaganda, SearchPropagandaTarget)) return;
    LandPost& land = game.TerritoryTable[k];
    land.PlannedActivity = NextAfterAction(game, land);
    if (land.Bombs > 0 && land.LaunchPads > 0 && FavoursLaunchPads(k))
        land.PlannedActivity = Activity::LaunchPad;
    if (FavoursPropaganda(k) && game.random.below(4) != 1)
        land.PlannedActivity = Activity::Propaganda;
}

void PlanLaunchPad(LandPost& land) {
    land.LaunchPads -= 1;
    land.CurrentActivity = Activity::LaunchPad;
    land.PlannedActivity = Activity::Attack;
}

void PlanAttack(Game& game, int k) {
    if (!TakeUp(game, k, Activity::Attack, SearchAttackTarget)) return;
    LandPost& land = game.TerritoryTable[k];
    land.Bombs -= 1;
    land.PlannedActivity = NextAfterAction(game, land);
}

} // namespace

void PlanComputerTerritories(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        if (k == game.PlayerTerritory || land.Alive == 0) continue;
        switch (land.PlannedActivity) {
        case Activity::Factory:
            PlanFactory(game, k);
            break;
        case Activity::Propaganda:
            PlanPropaganda(game, k);
            break;
        case Activity::LaunchPad:
            PlanLaunchPad(land);
            break;
        case Activity::Attack:
            PlanAttack(game, k);
            break;
        default:
            break;
        }
    }
}
