/*
 * Shows and hides the help panel, and carries out its double-click shortcut, which changes
 * populations in the table without redrawing anything.
 */
#include "engine/Game.h"

void Game::HjalpClick() {
    form.PanelHjalp.Visible = true;
    form.SetFocus(form.Button3);
}

void Game::Button3Click() {
    form.PanelHjalp.Visible = false;
}

void Game::Label37DblClick() {
    HiddenShortcut();
}

void Game::HiddenShortcut() {
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c) TerritoryTable[k].Cities[c].Inhabitants = 1;
    // Without a player territory there is nobody to favour.
    if (PlayerTerritory == 0) return;
    // Must follow the loop above, which set these cities to 1.
    for (int c = 1; c <= CityCount; ++c)
        TerritoryTable[PlayerTerritory].Cities[c].Inhabitants = 300;
}
