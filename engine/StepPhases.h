#pragma once

#include "engine/TerritoryTable.h"

class Game;

// The phases of one engine step, in the order EngineStep runs them. Each reads and writes
// the game directly; PlayerTerritory names the player until the last phase, which may
// clear it.
void ResetMap(Game& game);                                                      // 1
void StorePlayerAction(Game& game, Activity activity, int territory, int city); // 2
void RunPlayerFactory(Game& game);                                              // 3
void PlanComputerTerritories(Game& game);                                       // 4
void ReactToRepeatedAction(Game& game);                                         // 5
void MakePlayerActivityCurrent(Game& game);                                     // 6
void DrawFireAndShowActivities(Game& game);                                     // 7
void ResolveVictims(Game& game);                                                // 8
void FinishStep(Game& game);                                                    // 9

// Pieces of the resolution, for one victim k and one territory j aiming at it.
void ResolveOwnActivity(Game& game, int k);
void ResolveAttack(Game& game, int j, int k);
void ResolvePropaganda(Game& game, int j, int k);
