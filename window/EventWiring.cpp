/*
 * Connects the form's controls and timers to the game's handlers by storing a small lambda in each
 * event. The lambdas capture this, so the Game must stay alive and at the same address for as long
 * as its form can fire events. Only callbacks are set here; no timer is started and no control is
 * enabled.
 */
#include "engine/Game.h"

// Which handler each control's event runs. No other control reacts to anything.
void Game::WireEvents() {
    Form& f = form;

    f.Karta.OnMouseMove = [this] { KartaorigMouseMove(); };
    f.Kartaorig.OnMouseMove = [this] { KartaorigMouseMove(); };
    for (int territory = 1; territory <= TerritoryCount; ++territory) {
        for (int city = 1; city <= CityCount; ++city) {
            // The picture is reached through the territory table, so its Image pointers must be
            // set before this runs.
            Picture& image = *TerritoryTable[territory].Cities[city].Image;
            // Territory and city are captured by value, because the loop variables are gone when
            // the click comes.
            image.OnClick = [this, territory, city] { CityClick(territory, city); };
            image.OnMouseMove = [this, territory, city] { CityMouseMove(territory, city); };
        }
    }

    f.Island.OnClick = [this] { IslandClick(); };
    f.Norge.OnClick = [this] { NorgeClick(); };
    f.Sverige.OnClick = [this] { SverigeClick(); };
    f.Finland.OnClick = [this] { FinlandClick(); };
    f.Danmark.OnClick = [this] { DanmarkClick(); };
    f.Tyskland.OnClick = [this] { TysklandClick(); };

    f.Bygg.OnClick = [this] { ByggClick(); };
    f.Propaganda.OnClick = [this] { PropagandaClick(); };
    f.BombRamp.OnClick = [this] { BombRampClick(); };
    f.Anfall.OnClick = [this] { AnfallClick(); };

    f.Nytt.OnClick = [this] { NyttClick(); };
    f.Demo.OnClick = [this] { DemoClick(); };
    f.RGroupDemo.OnClick = [this] { RGroupDemoClick(); };
    f.SpelHastighet.OnClick = [this] { SpelHastighetClick(); };
    f.Hjalp.OnClick = [this] { HjalpClick(); };
    f.Button3.OnClick = [this] { Button3Click(); };
    f.Label37.OnDblClick = [this] { Label37DblClick(); };
    f.Button1.OnClick = [this] { Button1Click(); };
    // The only event here that carries an argument, the key that was released.
    f.HighText.OnKeyUp = [this](int key) { HighTextKeyUp(key); };
    f.HighText.OnExit = [this] { HighTextExit(); };
    f.OK2.OnClick = [this] { OK2Click(); };
    f.Save.OnClick = [this] { SaveClick(); };
    f.Button2.OnClick = [this] { Button2Click(); };

    f.AnimTimer.OnTimer = [this] { AnimTimerTimer(); };
    f.DatorTimer.OnTimer = [this] { DatorTimerTimer(); };
    f.Timermusic.OnTimer = [this] { TimermusicTimer(); };
    f.HighSaveTimer.OnTimer = [this] { HighSaveTimerTimer(); };
}
