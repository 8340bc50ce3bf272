#include "engine/Game.h"
#include "engine/WindowReset.h"

#include <string>

// What pointing at the map tells: the red frame on the city, its name in the prompt, and
// its skyline and inhabitants in the city panel. Nothing here changes the game.

namespace {

// The prompt of each city, by territory and city number; these names appear nowhere else.
constexpr const char* CityPrompts[TerritoryCount + 1][CityCount + 1] = {
    {},
    {nullptr, "Choose city (Montoc)", "Choose city (Lozne)", "Choose city (Aptec)",
     "Choose city (Baub)", "Choose city (Caturb)"},
    {nullptr, "Choose city (Macona)", "Choose city (Louxa)", "Choose city (Aricaes)",
     "Choose city (Bilice)", "Choose city (Cebuli)"},
    {nullptr, "Choose city (Dyert)", "Choose city (Ewot)", "Choose city (Fanoad)",
     "Choose city (Gapie)", "Choose city (Hitrasa)"},
    {nullptr, "Choose city (Ismstoc)", "Choose city (Jenoti)", "Choose city (Kaoxel)",
     "Choose city (Nafyes)", "Choose city (Orsaky)"},
    {nullptr, "Choose city (Doloic)", "Choose city (Elgien)", "Choose city (Friasak)",
     "Choose city (Gomelec)", "Choose city (Hargulu)"},
    {nullptr, "Choose city (Isarark)", "Choose city (Jimmade)", "Choose city (Ketazy)",
     "Choose city (Obtadt)", "Choose city (Noharch)"},
};

} // namespace

void Game::CityMouseMove(int territory, int city) {
    const Picture& image = *TerritoryTable[territory].Cities[city].Image;
    form.Mark.Top = image.Top;
    form.Mark.Left = image.Left;
    form.ValText.Text = CityPrompts[territory][city];
    ShowCityInfo(territory, city);
}

void Game::ShowCityInfo(int territory, int city) {
    Form& f = form;
    // The panel is filled on every move over a city, not only when it opens: two city icons
    // can overlap, and the pointer then passes from one to the other without crossing the map.
    for (const HouseLevelControls& level : f.HouseLevels) level.Skyline->Visible = false;
    f.Cityinhab.Visible = true;

    const int inhabitants = TerritoryTable[territory].Cities[city].Inhabitants;
    if (inhabitants > 0)
        f.Cityinhab.Text = "Inhabitant: " + std::to_string(inhabitants) + " 000";
    else
        f.Cityinhab.Text = "Inhabitant: 0";
    f.HouseLevels[IconLevelFor(inhabitants)].Skyline->Visible = true;
}

void Game::KartaorigMouseMove() {
    Form& f = form;
    HideCityView(f);
    ParkHoverMark(f);
    if (SelectedActivity == Activity::Propaganda || SelectedActivity == Activity::Attack)
        f.ValText.Text = "Choose city";
}
