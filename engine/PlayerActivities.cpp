#include "engine/Game.h"
#include "engine/NumberText.h"

void Game::ByggClick() {
    EngineStep(Activity::Factory, 0, 0);
    form.PanelKarta.Enabled = false;
}

void Game::PropagandaClick() {
    form.ValText.Text = "Choose city";
    SelectedActivity = Activity::Propaganda;
    form.PanelKarta.Enabled = true;
}

// The counts are read back from their labels: after the step they show the stock the
// step left.
void Game::BombRampClick() {
    form.ValText.Text.clear();
    if (PlayerTerritory != 0) {
        LandPost& player = TerritoryTable[PlayerTerritory];
        player.LaunchPads -= 1;
        SetNumber(form.Ramper.Text, player.LaunchPads);
    }
    EngineStep(Activity::LaunchPad, 0, 0);
    if (form.Ramper.Text <= "0") form.BombRamp.Enabled = false;
    form.Anfall.Enabled = form.Bomber.Text > "0";
    form.PanelKarta.Enabled = false;
}

// The bomb leaves the stock here, whether or not a city is chosen; one launch pad arms one
// attack.
void Game::AnfallClick() {
    form.ValText.Text = "Choose city";
    SelectedActivity = Activity::Attack;
    if (PlayerTerritory != 0) {
        LandPost& player = TerritoryTable[PlayerTerritory];
        player.Bombs -= 1;
        SetNumber(form.Bomber.Text, player.Bombs);
    }
    form.Anfall.Enabled = false;
    form.PanelKarta.Enabled = true;
}

// A city takes a click only while the map is open for a choice and the city can be aimed at.
void Game::CityClick(int territory, int city) {
    if (!form.PanelKarta.Enabled || !TerritoryTable[territory].Cities[city].Image->Enabled) return;
    EngineStep(SelectedActivity, territory, city);
}

void Game::DatorTimerTimer() {
    EngineStep(Activity::None, 0, 0);
}
