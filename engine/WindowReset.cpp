/*
 * Brings the window back to a starting state in layers: ResetWindow calls ClearMap, which restores
 * the map and then calls HideCityView and ParkMarkers, so each reset includes the ones below it.
 */
#include "engine/WindowReset.h"

#include "form/OutOfSight.h"

void ParkHoverMark(Form& f) {
    ParkOutOfSight(f.Mark);
    f.Mark.Left = OutOfSight;
}

void ParkMarkers(Form& f) {
    ParkHoverMark(f);
    for (int k = 1; k <= TerritoryCount; ++k) {
        ParkOutOfSight(*f.Territories[k].PeopleMarker);
        ParkOutOfSight(*f.Territories[k].FireMarker);
    }
}

void HideCityView(Form& f) {
    for (const HouseLevelControls& level : f.HouseLevels) level.Skyline->Visible = false;
    f.Cityinhab.Visible = false;
}

void ClearMap(Form& f) {
    // CopyFrom goes through Assign, so this also drops every stroke drawn on Karta since its last
    // bitmap.
    f.Karta.CopyFrom(f.Kartaorig);
    HideCityView(f);
    ParkMarkers(f);
}

void ResetWindow(Form& f) {
    ClearMap(f);
    for (int k = 1; k <= TerritoryCount; ++k) {
        const TerritoryControls& controls = f.Territories[k];
        controls.StrengthGauge->Progress = 100;
        controls.StrengthGauge->Visible = true;
        controls.InhabitantLabel->Visible = true;
        controls.Flag->Visible = true;
        controls.StatusLine->Text.clear();
    }
    f.LandNamn.Text.clear();
    f.RGroupDemo.Visible = false;
    for (Button* b : f.ActivityButtons) b->Enabled = false;
}
