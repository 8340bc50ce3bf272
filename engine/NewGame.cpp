#include "engine/Game.h"
#include "engine/WindowReset.h"

namespace {

// Starting inhabitants of each city, in thousands; every territory totals 3250.
constexpr int StartingInhabitants[TerritoryCount + 1][CityCount + 1] = {
    {},
    {0, 250, 1000, 1000, 500, 500},
    {0, 500, 500, 1000, 250, 1000},
    {0, 250, 500, 500, 1000, 1000},
    {0, 250, 500, 1000, 500, 1000},
    {0, 250, 1000, 500, 500, 1000},
    {0, 250, 1000, 500, 500, 1000},
};

} // namespace

void Game::NyttClick() {
    NewGame();
}

void Game::NewGame() {
    Form& f = form;
    ResetWindow(f);
    MapLinesPending = 0;
    f.SpelHastighet.Visible = false;
    f.PanelFlagg.Visible = false;
    for (Label* l : {&f.Bomber, &f.Ramper, &f.RamText, &f.BomText}) l->Visible = true;
    // Characters, not one-character literals: GCC 12 at -O3 sees a false overlap
    // (-Wrestrict) in std::string for the latter.
    f.Bomber.Text = '0';
    f.Ramper.Text = '0';
    f.DatorTimer.SetEnabled(false);
    f.PanelKarta.Enabled = true;
    f.ValText.Text = "Choose Territory";
    PlayerTerritory = 0;
    SelectedActivity = Activity::LaunchPad;

    for (int k = 1; k <= TerritoryCount; ++k) {
        const TerritoryControls& controls = f.Territories[k];
        controls.InhabitantLabel->Text = "3250 th.";
        controls.StatusLine->font.bold = f.RamText.font.bold;
        controls.ChoiceButton->Visible = true;

        LandPost& land = TerritoryTable[k];
        land.ActivityMarker->Clear();
        land.ActivityMarker2->Clear();
        land.ActivityMarker->Visible = true;
        land.ComputerControlled = 1;
        land.Alive = 1;
        land.PlannedActivity = Activity::Factory;
        land.CurrentActivity = Activity::Factory;
        land.TargetTerritory = random.below(5) + 1;
        land.TargetCity = 1;
        land.Bombs = 5;
        land.LaunchPads = 3;

        // The level stays 0 although the picture is set, so that the first step assigns
        // every city's picture and level again.
        for (int c = 1; c <= CityCount; ++c) {
            City& city = land.Cities[c];
            city.Inhabitants = StartingInhabitants[k][c];
            city.IconLevel = 0;
            if (city.Inhabitants > 0)
                city.Image->CopyFrom(*f.HouseLevels[IconLevelFor(city.Inhabitants)].House);
            city.Image->Enabled = false;
        }
    }

    f.AnimTimer.SetEnabled(true);
    f.Timermusic.SetEnabled(false);
    sound.StopSound(SoundId::Music);
}
