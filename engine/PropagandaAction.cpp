#include "engine/Game.h"
#include "engine/NumberText.h"
#include "engine/StepPhases.h"

namespace {

// "n.000" for people who moved, a bare "0" when nobody did.
void AppendMovers(std::string& message, int movers) {
    AppendNumber(message, movers);
    if (movers > 0) message += ".000";
}

// 10 to 109 thousand move, never more than live in the city they leave; the marker shows
// their new home. Returns how many moved.
int MovePeople(Game& game, City& from, City& to, Picture& marker) {
    int movers = game.random.below(100) + 10;
    if (from.Inhabitants < movers) movers = from.Inhabitants;
    from.Inhabitants -= movers;
    to.Inhabitants += movers;
    marker.Top = to.Image->Top + 25;
    marker.Left = to.Image->Left;
    return movers;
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
    message = propagandist.Name;

    const bool succeeds = r != 1 && victim.TargetCity > 0;
    if (!succeeds && (victimCity.Inhabitants <= 0 || victim.TargetCity <= 0)) {
        message += "s propaganda failed.";
        return;
    }
    const SoundId won = SoundId::PeopleWon;
    const SoundId lost = SoundId::PeopleLost;
    if (j == p || p == 0) game.sound.PlaySoundOnce(succeeds ? won : lost);
    if (k == p) game.sound.PlaySoundOnce(succeeds ? lost : won);
    const int movers =
        succeeds ? MovePeople(game, victimCity, receivingCity, *victim.PeopleMarker)
                 : MovePeople(game, receivingCity, victimCity, *propagandist.PeopleMarker);
    message += succeeds ? " got " : " lost ";
    AppendMovers(message, movers);
    message += succeeds ? " new inhab. from " : " inhab. to ";
    message += victim.Name;
}
