#include "engine/Game.h"
#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "scores/Windows1252.h"

#include <utility>

// The list shows text; the file holds its rows in Windows-1252, and every byte survives the
// way there and back.

void Game::LoadHighScores() {
    HighScoreLoad load = ReadHighScoreFile(files);
    HighScores = load.Table.Scores;
    std::vector<std::string>& rows = form.HighList.Rows;
    rows.clear();
    for (const std::string& row : load.Table.Rows) rows.push_back(DecodeWindows1252(row));
    if (!load.Message.empty()) form.Messages.push_back(std::move(load.Message));
}

void Game::SaveHighScores() {
    HighScoreTable table;
    table.Scores = HighScores;
    table.Rows.clear();
    for (const std::string& row : form.HighList.Rows) table.Rows.push_back(EncodeWindows1252(row));
    std::string message = WriteHighScoreFile(files, table);
    if (!message.empty()) form.Messages.push_back(std::move(message));
}
