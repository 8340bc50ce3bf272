#include "engine/Game.h"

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

    for (Picture* view : {&f.City1, &f.City2, &f.City3, &f.City4, &f.City5}) view->Visible = false;
    f.Cityinhab.Visible = false;

    Picture* legend[] = {&f.Imageh0, &f.Imageh1, &f.Imageh2, &f.Imageh3, &f.Imageh4};
    const Picture* houses[] = {&f.hus0, &f.hus1, &f.hus2, &f.hus3, &f.hus4};
    for (int level = 0; level < 5; ++level) legend[level]->CopyFrom(*houses[level]);
    Picture* thumbnails[] = {&f.Image3, &f.Image4, &f.Image5, &f.Image6, &f.Image7, &f.Image13};
    for (int k = 1; k <= TerritoryCount; ++k) thumbnails[k - 1]->CopyFrom(FlagOf(k));

    for (int k = 1; k <= TerritoryCount; ++k) GaugeOf(k).Progress = 100;
    for (int k = 1; k <= TerritoryCount; ++k) GaugeOf(k).Visible = true;
    for (int k = 1; k <= TerritoryCount; ++k) InhabitantLabel(k).Visible = true;
    for (int k = 1; k <= TerritoryCount; ++k) FlagOf(k).Visible = true;

    f.LandNamn.Text.clear();
    f.RGroupDemo.Visible = false;
    for (int k = 1; k <= TerritoryCount; ++k) StatusLine(k).Text.clear();

    f.Mark.Left = -100;
    f.Mark.Top = -100;
    for (Picture* p : {&f.IsMan, &f.NoMan, &f.SvMan, &f.FiMan, &f.DeMan, &f.TyMan, &f.IsEld,
                       &f.NoEld, &f.SvEld, &f.FiEld, &f.DeEld, &f.TyEld})
        p->Top = -100;
    for (Button* b : {&f.Anfall, &f.Bygg, &f.BombRamp, &f.Propaganda}) b->Enabled = false;
    f.ValText.Text.clear();
    f.Karta.CopyFrom(f.Kartaorig);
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
    form.CloseRequested = true;
}
