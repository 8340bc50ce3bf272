#include "engine/Game.h"
#include "engine/StepPhases.h"
#include "engine/WindowReset.h"

// Puts the clean map back and every marker where a step starts, and closes the map for
// clicks.
void ResetMap(Game& game) {
    Form& f = game.form;
    ClearMap(f);
    game.MapLinesPending = 1;
    for (int k = 1; k <= TerritoryCount; ++k) {
        Picture& marker = *game.TerritoryTable[k].ActivityMarker;
        marker.Top = HomePosition[k].Top;
        marker.Left = HomePosition[k].Left;
    }
    f.ValText.Text.clear();
    for (std::string& message : game.StepMessages) message.clear();
    f.PanelKarta.Enabled = false;
}
