#include "engine/Game.h"
#include "engine/StepPhases.h"

// One step of the world: the player's action, the computer's moves, their outcome and what
// the window shows of it. The order of the phases, and of the draws within them, is fixed.
void Game::EngineStep(Activity activity, int territory, int city) {
    ++StepsTaken;
    ResetMap(*this);
    StorePlayerAction(*this, activity, territory, city);
    RunPlayerFactory(*this);
    PlanComputerTerritories(*this);
    ReactToRepeatedAction(*this);
    MakePlayerActivityCurrent(*this);
    DrawFireAndShowActivities(*this);
    ResolveVictims(*this);
    FinishStep(*this);
}
