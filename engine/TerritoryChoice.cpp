/*
 * Six handlers pass a fixed territory number to ChooseTerritory, which takes that territory from
 * the computer before TerritoryChosen readies the window for the first action.
 */
#include "engine/Game.h"

void Game::IslandClick() {
    ChooseTerritory(1);
}
void Game::NorgeClick() {
    ChooseTerritory(2);
}
void Game::SverigeClick() {
    ChooseTerritory(3);
}
void Game::FinlandClick() {
    ChooseTerritory(4);
}
void Game::DanmarkClick() {
    ChooseTerritory(5);
}
void Game::TysklandClick() {
    ChooseTerritory(6);
}

void Game::ChooseTerritory(int territory) {
    form.LandNamn.Text = TerritoryTable[territory].Name;
    TerritoryTable[territory].ComputerControlled = 0;
    PlayerTerritory = territory;
    TerritoryChosen();
}

void Game::TerritoryChosen() {
    Form& f = form;
    const int p = PlayerTerritory;
    if (p != 0) f.Territories[p].StatusLine->font.bold = f.Label2.font.bold;
    f.ValText.Text = "Choose an activity";
    // Replaces the Factory set by NewGame, so that a first Factory step does not count as a
    // repeat.
    if (p != 0) TerritoryTable[p].PlannedActivity = Activity::None;
    f.PanelKarta.Enabled = false;
    for (int k = 1; k <= TerritoryCount; ++k) {
        f.Territories[k].ChoiceButton->Visible = false;
        // The player's own cities are skipped and stay disabled from NewGame, so CityClick ignores
        // them.
        if (TerritoryTable[k].ComputerControlled != 1) continue;
        for (int c = 1; c <= CityCount; ++c) TerritoryTable[k].Cities[c].Image->Enabled = true;
    }
    if (p != 0) {
        f.Bomber.Text = std::to_string(TerritoryTable[p].Bombs);
        f.Ramper.Text = std::to_string(TerritoryTable[p].LaunchPads);
    }
    // Stays off despite the 5 starting bombs; BombRampClick enables it after a launch pad is used.
    f.Anfall.Enabled = false;
    f.Bygg.Enabled = true;
    f.BombRamp.Enabled = true;
    f.Propaganda.Enabled = true;
    f.SetFocus(f.Bygg);
}
