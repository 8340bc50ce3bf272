#include "engine/Game.h"
#include "form/SpeedChoices.h"

// The demo, in which the computer runs all six territories on its timer, and the choice of
// how fast that timer goes. The speed outlives the game: nothing here or in a new game
// resets it.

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
    if (item < 0 || item >= static_cast<int>(SpeedChoices.size())) return;
    form.DatorTimer.SetInterval(SpeedChoices[static_cast<std::size_t>(item)].Interval);
}
