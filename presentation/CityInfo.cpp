#include "engine/Game.h"
#include "engine/WindowReset.h"
#include "presentation/CityNames.h"

#include <string>

// What pointing at the map tells: the red frame on the city, its name in the prompt, and
// its skyline and inhabitants in the city panel. Nothing here changes the game.

namespace {} // namespace

void Game::CityMouseMove(int territory, int city) {
    const Picture& image = *TerritoryTable[territory].Cities[city].Image;
    form.Mark.Top = image.Top;
    form.Mark.Left = image.Left;
    // The city's name in the prompt; these names appear nowhere else on the screen.
    std::string& prompt = form.ValText.Text;
    prompt = "Choose city (";
    prompt += CityName(territory, city);
    prompt += ')';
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
