#include "engine/Game.h"
#include "scores/HighScoreRow.h"
#include "scores/HighScoreTable.h"
#include "scores/Windows1252.h"

#include <utility>

void Game::Button1Click() {
    form.PanelHigh.Visible = true;
    form.HighText.Enabled = false;
    form.HighText.Text.clear();
    form.SetFocus(form.OK2);
}

void Game::OpenHighScoreEntry() {
    if (WinnerScore > HighScores[HighScoreEntries]) {
        form.HighText.Enabled = true;
        form.Save.Visible = true;
        form.HighText.Text = "Name?";
        form.PanelHigh.Visible = true;
        form.SetFocus(form.HighText);
    } else {
        form.PanelHigh.Visible = true;
    }
}

void Game::HighTextKeyUp(int key) {
    if (key != KeyCode::Enter) return;
    SaveClick();
    form.SetFocus(form.OK2);
}

// Recording happens here rather than in the click of "Save": a click on any control first
// takes the focus from the name box.
void Game::SaveClick() {
    form.Save.Visible = false;
}

void Game::HighTextExit() {
    const int score = WinnerScore;
    if (score >= HighScores[HighScoreEntries])
        InsertHighScore(score, DecodeWindows1252(BuildHighScoreRow(score, form.LandNamn.Text,
                                                                   form.HighText.Text)));
    SaveHighScores();
    // The entry closes even when the save failed: the result stands in the table once, and
    // the next save writes it.
    form.HighText.Text.clear();
    form.Save.Visible = false;
    form.HighText.Enabled = false;
}

void Game::InsertHighScore(int score, const std::string& row) {
    std::vector<std::string>& rows = form.HighList.Rows;
    rows.resize(HighScoreEntries);
    HighScores[HighScoreEntries] = score;
    rows[HighScoreEntries - 1] = row;
    for (int i = HighScoreEntries - 1; i >= 1; --i) {
        if (HighScores[i + 1] > HighScores[i]) {
            std::swap(HighScores[i], HighScores[i + 1]);
            std::swap(rows[i - 1], rows[i]);
        }
    }
}

void Game::OK2Click() {
    form.PanelHigh.Visible = false;
}
