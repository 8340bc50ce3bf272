#include "engine/Game.h"

// The demo, in which the computer runs all six territories on its timer, and the choice of
// how fast that timer goes. The speed outlives the game: nothing here or in a new game
// resets it.

namespace {

// The interval of the computer's timer for each item of the speed choice, in ms.
constexpr int SpeedIntervals[] = {10, 500, 1000, 3000, 5000, 10000};
constexpr int SpeedCount = sizeof SpeedIntervals / sizeof SpeedIntervals[0];

} // namespace

void Game::DemoClick() {
    Form& f = form;
    NewGame();
    f.LandNamn.Text = "Demo";
    PlayerTerritory = 0;
    TerritoryChosen();
    for (Label* count : {&f.Bomber, &f.Ramper, &f.RamText, &f.BomText}) count->Visible = false;
    f.ValText.Text.clear();
    // With no player territory this step hands the world to the computer's timer.
    EngineStep(Activity::None, 0, 0);
}

void Game::SpelHastighetClick() {
    if (PlayerTerritory == 0 && form.DatorTimer.Enabled()) form.RGroupDemo.Visible = true;
}

void Game::RGroupDemoClick() {
    const int item = form.RGroupDemo.ItemIndex;
    if (item < 0 || item >= SpeedCount) return;
    form.DatorTimer.SetInterval(SpeedIntervals[item]);
}
