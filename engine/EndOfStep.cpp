#include "engine/ActivityPictures.h"
#include "engine/Game.h"
#include "engine/NumberText.h"
#include "engine/StepPhases.h"
#include "engine/WindowReset.h"

namespace {

// A gauge shows total * 100 / 3000 per cent, a half rounded to the even neighbour.
int StrengthPercent(int total) {
    const int whole = total / 30;
    const int rest = total % 30;
    if (rest > 15 || (rest == 15 && whole % 2 == 1)) return whole + 1;
    return whole;
}

void DisableActivities(Form& f) {
    for (Button* b : f.ActivityButtons) b->Enabled = false;
    f.PanelKarta.Enabled = false;
}

void WriteWipedOut(Game& game, int k) {
    std::string& message = game.StepMessages[k];
    message = game.TerritoryTable[k].Name;
    message += " ...wiped out...";
}

void MarkWipedOut(Game& game, int k) {
    WriteWipedOut(game, k);
    ShowActivityPictures(game.form, game.TerritoryTable[k], Activity::Fire);
}

void UpdateCitiesAndTotals(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        int total = 0;
        for (int c = 1; c <= CityCount; ++c) {
            City& city = land.Cities[c];
            if (city.Inhabitants < 0) city.Inhabitants = 0;
            total += city.Inhabitants;
            // A new game shows houses while every level still reads 0, so a city emptied
            // in the first step has its ruin checked by the picture.
            const int level = IconLevelFor(city.Inhabitants);
            const Picture& house = *game.form.HouseLevels[level].House;
            if (city.IconLevel != level || (level == 0 && city.Image->Bitmap != house.Bitmap)) {
                city.Image->CopyFrom(house);
                city.IconLevel = level;
            }
        }
        game.TerritoryTotals[k] = total;
        if (total == 0) {
            const TerritoryControls& controls = game.form.Territories[k];
            controls.Flag->Visible = false;
            controls.StrengthGauge->Visible = false;
            controls.InhabitantLabel->Visible = false;
            land.Alive = 0;
            ShowActivityPictures(game.form, land, Activity::Fire);
        }
    }
}

void DisableDeadCities(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        if (game.TerritoryTable[k].Alive != 0) continue;
        for (int c = 1; c <= CityCount; ++c)
            game.TerritoryTable[k].Cities[c].Image->Enabled = false;
    }
}

// The player's own wipe-out is heard, and from then on every dead territory's, since the
// game has no player any more.
void AnnounceWipeOuts(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        if (land.Alive != 0) continue;
        if (k == game.PlayerTerritory || game.PlayerTerritory == 0)
            game.sound.PlaySoundOnce(SoundId::Burning);
        WriteWipedOut(game, k);
        if (k == game.PlayerTerritory) game.PlayerTerritory = 0;
    }
}

void UpdateStrengths(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        const int total = game.TerritoryTotals[k];
        const TerritoryControls& controls = game.form.Territories[k];
        controls.StrengthGauge->Progress = StrengthPercent(total);
        std::string& text = controls.InhabitantLabel->Text;
        SetNumber(text, total);
        text += " th.";
    }
}

bool PlayerAlive(const Game& game) {
    return game.PlayerTerritory != 0 && game.TerritoryTable[game.PlayerTerritory].Alive == 1;
}

// Without a living player the computer plays on, one step per tick of its timer.
void HandOverToComputer(Game& game) {
    if (PlayerAlive(game)) return;
    ParkHoverMark(game.form);
    DisableActivities(game.form);
    game.form.DatorTimer.SetEnabled(true);
}

void ClampStocks(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        if (land.Bombs < 0) land.Bombs = 0;
        if (land.LaunchPads < 0) land.LaunchPads = 0;
    }
}

void EndGameIfDecided(Game& game) {
    Form& f = game.form;
    int alive = 0;
    int survivor = 0;
    for (int k = 1; k <= TerritoryCount; ++k) {
        if (game.TerritoryTable[k].Alive == 1) {
            ++alive;
            survivor = k;
        }
    }
    if (alive > 1) return;

    f.ValText.Text = "Total devastation";
    ParkMarkers(f);
    DisableActivities(f);
    f.DatorTimer.SetEnabled(false);
    if (survivor != 0) f.VinnFlagg.CopyFrom(*f.Territories[survivor].Flag);

    // The survivor wins, with the music and the conqueror's flag; a player who wins enters
    // the high scores, a computer's win is also its status line.
    const int player = PlayerAlive(game) ? game.PlayerTerritory : 0;
    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = game.TerritoryTable[k];
        if (land.Alive != 1) {
            MarkWipedOut(game, k);
            land.Alive = 0;
            continue;
        }
        f.ValText.Text = k == player ? "Your territory " : "";
        f.ValText.Text += land.Name;
        f.ValText.Text += " won";
        f.Timermusic.SetEnabled(true);
        f.PanelFlagg.Visible = true;
        if (k == player) {
            game.WinnerScore = game.TerritoryTotals[k];
            game.OpenHighScoreEntry();
        } else {
            game.StepMessages[k] = f.ValText.Text;
        }
    }
}

void ShowPlayerStock(Game& game) {
    if (game.PlayerTerritory == 0) return;
    const LandPost& player = game.TerritoryTable[game.PlayerTerritory];
    SetNumber(game.form.Bomber.Text, player.Bombs);
    SetNumber(game.form.Ramper.Text, player.LaunchPads);
}

void ShowMessages(Game& game) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        std::string& line = game.form.Territories[k].StatusLine->Text;
        line.reserve(StatusLineRoom);
        line = game.StepMessages[k];
    }
}

// The speed choice is offered only while the computer plays alone.
void ShowGameSpeedButton(Game& game) {
    game.form.SpelHastighet.Visible = game.PlayerTerritory == 0;
}

} // namespace

void FinishStep(Game& game) {
    UpdateCitiesAndTotals(game);
    DisableDeadCities(game);
    AnnounceWipeOuts(game);
    UpdateStrengths(game);
    HandOverToComputer(game);
    ClampStocks(game);
    EndGameIfDecided(game);
    ShowPlayerStock(game);
    ShowMessages(game);
    ShowGameSpeedButton(game);
}
