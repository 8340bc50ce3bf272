#include "engine/Game.h"
#include "engine/WindowReset.h"

namespace {
// Half of x with the fraction dropped toward zero, as the window's layout arithmetic has it.
constexpr int half(int x) {
    return x / 2;
}
} // namespace

void Game::FormCreate() {
    Form& f = form;
    LoadHighScores();
    random.Randomize();
    ResetWindow(f);
    for (const HouseLevelControls& level : f.HouseLevels) level.Legend->CopyFrom(*level.House);
    for (int k = 1; k <= TerritoryCount; ++k)
        f.Territories[k].Thumbnail->CopyFrom(*f.Territories[k].Flag);
    f.ValText.Text.clear();
}

void Game::FormActivate() {
    form.Maximized = true;
}

void Game::FormResize() {
    Form& f = form;
    const int w = f.MainForm.Width;
    const int h = f.MainForm.Height;
    f.PanelKarta.Left = half(w) - half(f.PanelKarta.Width);
    f.PanelKarta.Top = half(h) - half(f.PanelKarta.Height) + 45;
    f.PanelHjalp.Left = f.PanelKarta.Left;
    f.PanelHjalp.Top = f.PanelKarta.Top;
    f.PanelVal.Left = f.PanelKarta.Left;
    f.PanelVal.Top = f.PanelKarta.Top - 126;
    f.Panel3.Left = f.PanelVal.Left + f.PanelVal.Width + 6;
    f.Panel3.Top = f.PanelVal.Top;
    f.PanelHigh.Top = half(h) - half(f.PanelHigh.Height);
    f.PanelHigh.Left = half(w) - half(f.PanelHigh.Width);
    f.Timermusic.SetEnabled(true);
}

void Game::Button2Click() {
    // A save waiting for another copy's lock finishes first; the window closes after it.
    if (form.HighSaveTimer.Enabled())
        QuitAfterSave = true;
    else
        form.CloseRequested = true;
}
