#include "engine/Game.h"
#include "engine/StepPhases.h"

// Puts the clean map back and every marker where a step starts, and closes the map for
// clicks.
void ResetMap(Game& game) {
    Form& f = game.form;
    f.Karta.CopyFrom(f.Kartaorig);
    for (const HouseLevelControls& level : f.HouseLevels) level.Skyline->Visible = false;
    f.Cityinhab.Visible = false;
    game.MapLinesPending = 1;
    for (int k = 1; k <= TerritoryCount; ++k) {
        Picture& marker = *game.TerritoryTable[k].ActivityMarker;
        marker.Top = HomePosition[k].Top;
        marker.Left = HomePosition[k].Left;
    }
    f.Mark.Top = -100;
    f.Mark.Left = -100;
    for (int k = 1; k <= TerritoryCount; ++k) {
        game.TerritoryTable[k].PeopleMarker->Top = -100;
        game.TerritoryTable[k].FireMarker->Top = -100;
    }
    f.ValText.Text.clear();
    for (std::string& message : game.StepMessages) message.clear();
    f.PanelKarta.Enabled = false;
}
