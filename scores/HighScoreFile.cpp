#include "engine/Game.h"
#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"

#include <utility>

void Game::LoadHighScores() {
    HighScoreLoad load = ReadHighScoreFile(files);
    HighScores = load.Table.Scores;
    form.HighList.Rows = std::move(load.Table.Rows);
    if (!load.Message.empty()) form.Messages.push_back(std::move(load.Message));
}

void Game::SaveHighScores() {
    HighScoreTable table;
    table.Scores = HighScores;
    table.Rows = form.HighList.Rows;
    std::string message = WriteHighScoreFile(files, table);
    if (!message.empty()) form.Messages.push_back(std::move(message));
}
