#include "engine/Game.h"

namespace {

constexpr const char* TerritoryNames[TerritoryCount + 1] = {"",     "Quae",  "Zaey", "Mordi",
                                                            "Xaib", "Barec", "Cyog"};

} // namespace

Game::Game(RandomSource& random, SoundPort& sound, FileLayer& files)
    : random(random), sound(sound), files(files) {
    // Each record points at its territory's controls for the life of the game.
    for (int k = 1; k <= TerritoryCount; ++k) {
        const TerritoryControls& controls = form.Territories[k];
        LandPost& land = TerritoryTable[k];
        land.ActivityMarker = controls.ActivityMarker;
        land.ActivityMarker2 = controls.ActivityMarker2;
        land.PeopleMarker = controls.PeopleMarker;
        land.FireMarker = controls.FireMarker;
        land.Name = TerritoryNames[k];
        for (int c = 1; c <= CityCount; ++c) land.Cities[c].Image = controls.Cities[c];
    }
    // Step messages and status lines are rewritten every step; room reserved once keeps the
    // step free of allocations.
    for (std::string& message : StepMessages) message.reserve(StatusLineRoom);
    for (int k = 1; k <= TerritoryCount; ++k)
        form.Territories[k].StatusLine->Text.reserve(StatusLineRoom);
    WireEvents();
}
