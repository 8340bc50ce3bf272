#include "engine/Game.h"
#include "engine/NumberText.h"
#include "engine/StepPhases.h"

namespace {

// "n.000" for people who moved, a bare "0" when nobody did.
void AppendMovers(std::string& message, int movers) {
    AppendNumber(message, movers);
    if (movers > 0) message += ".000";
}

void PlaceAtCity(Picture& marker, const City& city) {
    marker.Top = city.Image->Top + 25;
    marker.Left = city.Image->Left;
}

} // namespace

// Propaganda of j on k. People move between j's target city of k and the city of j that
// k's own TargetCity names: towards j on success, towards k when it backfires.
void ResolvePropaganda(Game& game, int j, int k) {
    const int p = game.PlayerTerritory;
    LandPost& propagandist = game.TerritoryTable[j];
    LandPost& victim = game.TerritoryTable[k];

    int r = game.random.below(3);
    if (victim.TargetCity == 0) victim.TargetCity = game.random.below(5) + 1;
    if (p != 0 && j == p && r == 1) r = game.random.below(2);

    City& victimCity = victim.Cities[propagandist.TargetCity];
    City& receivingCity = propagandist.Cities[victim.TargetCity];
    std::string& message = game.StepMessages[j];

    if (r != 1 && victim.TargetCity > 0) {
        if (j == p || p == 0) game.sound.PlaySoundOnce(SoundId::PeopleWon);
        if (k == p) game.sound.PlaySoundOnce(SoundId::PeopleLost);
        int movers = game.random.below(100) + 10;
        if (victimCity.Inhabitants < movers) movers = victimCity.Inhabitants;
        victimCity.Inhabitants -= movers;
        receivingCity.Inhabitants += movers;
        message = propagandist.Name;
        message += " got ";
        AppendMovers(message, movers);
        message += " new inhab. from ";
        message += victim.Name;
        PlaceAtCity(*victim.PeopleMarker, receivingCity);
    } else if (victimCity.Inhabitants > 0 && victim.TargetCity > 0) {
        if (j == p || p == 0) game.sound.PlaySoundOnce(SoundId::PeopleLost);
        if (k == p) game.sound.PlaySoundOnce(SoundId::PeopleWon);
        int movers = game.random.below(100) + 10;
        if (receivingCity.Inhabitants < movers) movers = receivingCity.Inhabitants;
        victimCity.Inhabitants += movers;
        receivingCity.Inhabitants -= movers;
        message = propagandist.Name;
        message += " lost ";
        AppendMovers(message, movers);
        message += " inhab. to ";
        message += victim.Name;
        PlaceAtCity(*propagandist.PeopleMarker, victimCity);
    } else {
        message = propagandist.Name;
        message += "s propaganda failed.";
    }
}
