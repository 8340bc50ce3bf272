#include "engine/Game.h"
#include "scores/HighScoreReader.h"
#include "scores/HighScoreRow.h"
#include "scores/HighScoreWriter.h"
#include "scores/Windows1252.h"

#include <utility>

// The list shows text; the file holds its rows in Windows-1252, and every byte survives the
// way there and back.

namespace {

// How long a save waits for another running copy to finish its own save; a save takes
// milliseconds, so only a program that keeps the lock makes the wait run out.
constexpr int HighSavePatience = 5000; // ms

constexpr const char* BusyMessage =
    "Another Dravmoor kept the high-score file busy for too long, so the high scores could "
    "not be saved. They stay in the list and are saved with the next high score.";

// One try at the save. While another copy holds the lock, the save waits on HighSaveTimer
// with the window at work, and writes the table as it stands when the lock comes free.
void TrySave(Game& game) {
    Form& form = game.form;
    HighScoreTable table;
    table.Scores = game.HighScores;
    table.Rows.clear();
    for (const std::string& row : form.HighList.Rows) table.Rows.push_back(EncodeWindows1252(row));
    HighScoreSave save = WriteHighScoreFile(game.files, table, game.HighScoreFileCut);
    const bool patient = game.HighSaveWaits * form.HighSaveTimer.Interval < HighSavePatience;
    if (save.Busy && patient) {
        form.HighSaveTimer.SetEnabled(true);
        return;
    }
    form.HighSaveTimer.SetEnabled(false);
    game.HighSaveWaits = 0;
    if (save.Busy) save.Message = BusyMessage;
    // Once the old file is kept, or replaced by a whole table, nothing is left to keep.
    if (!save.KeptAs.empty() || save.Message.empty()) game.HighScoreFileCut = false;
    if (!save.KeptAs.empty())
        form.Messages.push_back("The whole old high-score file was kept as " + save.KeptAs + ".");
    if (!save.Message.empty()) form.Messages.push_back(std::move(save.Message));
    // A quit that waited for the save goes ahead only when the player has nothing to read.
    if (std::exchange(game.QuitAfterSave, false) && form.Messages.empty())
        form.CloseRequested = true;
}

} // namespace

void Game::LoadHighScores() {
    // The name box holds no more than a row of the file can.
    form.HighText.MaxLength = static_cast<int>(HighScoreNameRoom);
    HighScoreLoad load = ReadHighScoreFile(files);
    HighScores = load.Table.Scores;
    std::vector<std::string>& rows = form.HighList.Rows;
    rows.clear();
    for (const std::string& row : load.Table.Rows) rows.push_back(DecodeWindows1252(row));
    if (!load.Message.empty()) form.Messages.push_back(std::move(load.Message));
    HighScoreFileCut = load.Cut;
    if (load.Cut) form.Messages.push_back(HighScoreCutMessage);
}

void Game::SaveHighScores() {
    // A save already waiting writes the table as it then stands: one save, waiting anew.
    HighSaveWaits = 0;
    if (form.HighSaveTimer.Enabled()) return;
    TrySave(*this);
}

void Game::HighSaveTimerTimer() {
    ++HighSaveWaits;
    TrySave(*this);
}
