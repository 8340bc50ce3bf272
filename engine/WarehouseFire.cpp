#include "engine/ActivityPictures.h"
#include "engine/Game.h"
#include "engine/StepPhases.h"

namespace {

// The fire strikes one step in thirty, whatever the territory does.
constexpr int FireChance = 30;
constexpr int FireDraw = 5;

// The effects of a territory's own activity are heard only for the player's territory, or
// for all when nobody plays.
bool Heard(const Game& game, int k) {
    return game.PlayerTerritory == 0 || game.PlayerTerritory == k;
}

} // namespace

void DrawFireAndShowActivities(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        if (land.Alive != 1) continue;
        if (game.random.below(FireChance) == FireDraw) land.CurrentActivity = Activity::Fire;
        if (land.CurrentActivity >= Activity::Factory && land.CurrentActivity <= Activity::Fire)
            ShowActivityPictures(game.form, land, land.CurrentActivity);
    }
}

void ResolveOwnActivity(Game& game, int k) {
    LandPost& land = game.TerritoryTable[k];
    std::string& message = game.StepMessages[k];
    switch (land.CurrentActivity) {
    case Activity::Factory:
        message = land.Name;
        message += " is building";
        if (Heard(game, k)) game.sound.PlaySoundOnce(SoundId::Trucks);
        break;
    case Activity::LaunchPad:
        message = land.Name;
        message += " activates a launch pad";
        if (Heard(game, k)) game.sound.PlaySoundOnce(SoundId::Construction);
        break;
    case Activity::Fire:
        if (Heard(game, k)) game.sound.PlaySoundOnce(SoundId::Burning);
        message = land.Name;
        message += "´s warehouse has burning down";
        land.Bombs = 0;
        land.LaunchPads = 0;
        if (k == game.PlayerTerritory) {
            // The player's next step counts a launch pad as the previous action. With the
            // stock burnt, neither a launch pad nor an armed attack is left to use.
            land.PlannedActivity = Activity::LaunchPad;
            game.form.BombRamp.Enabled = false;
            game.form.Anfall.Enabled = false;
        } else {
            land.PlannedActivity = Activity::Factory;
        }
        break;
    default:
        break;
    }
}
