#include "engine/Game.h"
#include "presentation/PlaceNames.h"

#include <string>

// What pointing at the map tells: the red frame on the city, its name in the prompt, and
// its skyline and inhabitants in the city panel. Nothing here changes the game.

namespace {

// The skyline of the city panel for a number of inhabitants, 0 for the largest.
int SkylineFor(int inhabitants) {
    if (inhabitants > 500) return 0;
    if (inhabitants > 250) return 1;
    if (inhabitants > 100) return 2;
    if (inhabitants > 0) return 3;
    return 4;
}

} // namespace

void Game::CityMouseMove(int territory, int city) {
    const Picture& image = CityImage(territory, city);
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
    Picture* skylines[] = {&f.City1, &f.City2, &f.City3, &f.City4, &f.City5};
    for (Picture* skyline : skylines) skyline->Visible = false;
    f.Cityinhab.Visible = true;

    const int inhabitants = TerritoryTable[territory].Cities[city].Inhabitants;
    if (inhabitants > 0)
        f.Cityinhab.Text = "Inhabitant: " + std::to_string(inhabitants) + " 000";
    else
        f.Cityinhab.Text = "Inhabitant: 0";
    skylines[SkylineFor(inhabitants)]->Visible = true;
}

void Game::KartaorigMouseMove() {
    Form& f = form;
    for (Picture* skyline : {&f.City1, &f.City2, &f.City3, &f.City4, &f.City5})
        skyline->Visible = false;
    f.Cityinhab.Visible = false;
    f.Mark.Top = -100;
    f.Mark.Left = -100;
    if (SelectedActivity == Propaganda || SelectedActivity == Attack)
        f.ValText.Text = "Choose city";
}
