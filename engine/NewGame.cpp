#include "engine/Game.h"
#include "presentation/PlaceNames.h"

#include <array>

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

struct Markers {
    Picture Form::*activity;
    Picture Form::*activity2;
    Picture Form::*people;
    Picture Form::*fire;
};
constexpr Markers MarkersOf[TerritoryCount + 1] = {
    {},
    {&Form::IsAkt, &Form::IsAkt2, &Form::IsMan, &Form::IsEld},
    {&Form::NoAkt, &Form::NoAkt2, &Form::NoMan, &Form::NoEld},
    {&Form::SvAkt, &Form::SvAkt2, &Form::SvMan, &Form::SvEld},
    {&Form::FiAkt, &Form::FiAkt2, &Form::FiMan, &Form::FiEld},
    {&Form::DeAkt, &Form::DeAkt2, &Form::DeMan, &Form::DeEld},
    {&Form::TyAkt, &Form::TyAkt2, &Form::TyMan, &Form::TyEld},
};

} // namespace

void Game::NyttClick() {
    NewGame();
}

void Game::NewGame() {
    Form& f = form;
    for (Picture* view : {&f.City1, &f.City2, &f.City3, &f.City4, &f.City5}) view->Visible = false;
    f.Cityinhab.Visible = false;
    MapLinesPending = 0;
    f.Karta.CopyFrom(f.Kartaorig);
    f.SpelHastighet.Visible = false;
    f.PanelFlagg.Visible = false;
    for (Label* l : {&f.Bomber, &f.Ramper, &f.RamText, &f.BomText}) l->Visible = true;
    f.Bomber.Text = "0";
    f.Ramper.Text = "0";

    for (int k = 1; k <= TerritoryCount; ++k) {
        GaugeOf(k).Progress = 100;
        GaugeOf(k).Visible = true;
    }
    for (int k = 1; k <= TerritoryCount; ++k) {
        InhabitantLabel(k).Text = "3250 th.";
        InhabitantLabel(k).Visible = true;
    }
    for (int k = 1; k <= TerritoryCount; ++k) FlagOf(k).Visible = true;

    f.LandNamn.Text.clear();
    f.RGroupDemo.Visible = false;
    for (int k = 1; k <= TerritoryCount; ++k) StatusLine(k).font.bold = f.RamText.font.bold;
    f.DatorTimer.SetEnabled(false);
    for (int k = 1; k <= TerritoryCount; ++k) StatusLine(k).Text.clear();

    f.PanelKarta.Enabled = true;
    f.ValText.Text = "Choose Territory";
    PlayerTerritory = 0;
    SelectedActivity = 3;

    f.Mark.Top = -100;
    f.Mark.Left = -100;
    for (int k = 1; k <= TerritoryCount; ++k) {
        (f.*MarkersOf[k].people).Top = -100;
        (f.*MarkersOf[k].fire).Top = -100;
    }
    for (Button* b : {&f.Anfall, &f.Bygg, &f.BombRamp, &f.Propaganda}) b->Enabled = false;

    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = TerritoryTable[k];
        land.ActivityMarker = &(f.*MarkersOf[k].activity);
        land.ActivityMarker2 = &(f.*MarkersOf[k].activity2);
        land.PeopleMarker = &(f.*MarkersOf[k].people);
        land.FireMarker = &(f.*MarkersOf[k].fire);
        land.Name = TerritoryName(k);
    }
    for (int k = 1; k <= TerritoryCount; ++k) {
        TerritoryTable[k].ActivityMarker->Clear();
        TerritoryTable[k].ActivityMarker2->Clear();
    }
    for (int k = 1; k <= TerritoryCount; ++k) {
        for (int c = 1; c <= CityCount; ++c) {
            City& city = TerritoryTable[k].Cities[c];
            city.Image = &CityImage(k, c);
            city.Inhabitants = StartingInhabitants[k][c];
        }
    }

    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = TerritoryTable[k];
        land.ActivityMarker->Visible = true;
        land.ComputerControlled = 1;
        land.Alive = 1;
        land.PlannedActivity = Factory;
        land.CurrentActivity = Factory;
        land.TargetTerritory = random.below(5) + 1;
        land.TargetCity = 1;
        land.Bombs = 5;
        land.LaunchPads = 3;
    }

    // The level stays 0 although the picture is set, so that the first step assigns every
    // city's picture and level again.
    const Picture* houses[] = {&f.hus0, &f.hus1, &f.hus2, &f.hus3, &f.hus4};
    for (int k = 1; k <= TerritoryCount; ++k) {
        for (int c = 1; c <= CityCount; ++c) {
            City& city = TerritoryTable[k].Cities[c];
            city.IconLevel = 0;
            if (city.Inhabitants > 0) city.Image->CopyFrom(*houses[IconLevelFor(city.Inhabitants)]);
        }
    }
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c) TerritoryTable[k].Cities[c].Image->Enabled = false;

    for (Button* b : {&f.Norge, &f.Danmark, &f.Tyskland, &f.Sverige, &f.Finland, &f.Island})
        b->Visible = true;

    f.AnimTimer.SetEnabled(true);
    f.Timermusic.SetEnabled(false);
    sound.StopSound(16);
}
