#include "engine/Game.h"
#include "engine/NumberText.h"
#include "engine/StepPhases.h"

// One bomb of j on its target city of k: 50 to 249 thousand dead, never more than live
// there.
void ResolveAttack(Game& game, int j, int k) {
    const int p = game.PlayerTerritory;
    LandPost& attacker = game.TerritoryTable[j];
    City& city = game.TerritoryTable[k].Cities[attacker.TargetCity];

    if (j == p || p == 0) game.sound.PlaySoundOnce(SoundId::Cannon);
    if (k == p) game.sound.PlaySoundOnce(SoundId::Explosion);

    int dead = game.random.below(200) + 50;
    if (city.Inhabitants < dead) dead = city.Inhabitants;
    city.Inhabitants -= dead;

    std::string& message = game.StepMessages[j];
    message = attacker.Name;
    message += " bombing ";
    message += game.TerritoryTable[k].Name;
    message += ", ";
    AppendNumber(message, dead);
    message += ".000 inhab. died";

    attacker.FireMarker->Top = city.Image->Top + 25;
    attacker.FireMarker->Left = city.Image->Left + 10;
}
