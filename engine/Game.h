#pragma once

#include "engine/RandomSource.h"
#include "engine/TerritoryTable.h"
#include "form/Form.h"
#include "scores/FileLayer.h"
#include "sound/SoundPort.h"

#include <array>
#include <cstddef>
#include <string>

// Room for the longest status-line text of a step, so that showing the messages never takes
// memory once the lines have it.
inline constexpr std::size_t StatusLineRoom = 96;

// The one game object: the window's controls, the world, the high-score table, and every
// handler of the window. Handlers are named by control and event, as the window wires them
// (EventWiring.cpp); each layer's folder holds its own handlers.
class Game {
public:
    Game(RandomSource& random, SoundPort& sound, FileLayer& files);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Form form;

    // The world and its globals.
    Territories TerritoryTable{};
    int PlayerTerritory = 0;
    Activity SelectedActivity = Activity::None;
    int WinnerScore = 0;
    int MapLinesPending = 0;

    // Values of one engine step, 1..6; kept here so that a step reuses their storage.
    std::array<std::string, TerritoryCount + 1> StepMessages;
    std::array<int, TerritoryCount + 1> TerritoryTotals{};
    // Engine steps run since start-up: how a view tells a step from other events.
    int StepsTaken = 0;

    // The high-score table: scores of entries 1..10 (index 0 unused); the rows are the
    // rows of form.HighList.
    std::array<int, 11> HighScores{};
    // The file on disk goes on past what the load read; the next save keeps it aside.
    bool HighScoreFileCut = false;
    // Ticks of HighSaveTimer a waiting save has waited, and whether "Quit" waits for it.
    int HighSaveWaits = 0;
    bool QuitAfterSave = false;

    RandomSource& random;
    SoundPort& sound;
    FileLayer& files;

    // window/StartUp.cpp
    void FormCreate();
    void FormActivate();
    void FormResize();
    void Button2Click();

    // engine/NewGame.cpp, engine/TerritoryChoice.cpp
    void NyttClick();
    void NewGame();
    void IslandClick();
    void NorgeClick();
    void SverigeClick();
    void FinlandClick();
    void DanmarkClick();
    void TysklandClick();
    void TerritoryChosen();

    // engine/EngineStep.cpp and its phases
    void EngineStep(Activity activity, int territory, int city);

    // engine/PlayerActivities.cpp
    void ByggClick();
    void PropagandaClick();
    void BombRampClick();
    void AnfallClick();
    void CityClick(int territory, int city); // the thirty Is1Click .. Ty5Click
    void DatorTimerTimer();

    // presentation/
    void AnimTimerTimer();
    void CityMouseMove(int territory, int city); // the thirty Is1MouseMove .. Ty5MouseMove
    void ShowCityInfo(int territory, int city);
    void KartaorigMouseMove();
    void DemoClick();
    void SpelHastighetClick();
    void RGroupDemoClick();

    // window/HelpPanel.cpp
    void HjalpClick();
    void Button3Click();
    void Label37DblClick();
    void HiddenShortcut();

    // scores/
    void LoadHighScores();
    void SaveHighScores();
    void Button1Click();
    void OpenHighScoreEntry();
    void HighTextKeyUp(int key);
    void SaveClick();
    void HighTextExit();
    void InsertHighScore(int score, const std::string& row);
    void OK2Click();
    void HighSaveTimerTimer();

    // sound/MusicTimer.cpp
    void TimermusicTimer();

private:
    void WireEvents();
    void ChooseTerritory(int territory);
};
