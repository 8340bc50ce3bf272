#pragma once

#include "scores/FileLayer.h"
#include "scores/HighScoreTable.h"

#include <cstddef>
#include <string>

// What reading the high-score file gave: the table, and the text of a message box for the
// player (with its full stop) when the file was there but could not be read whole.
struct HighScoreLoad {
    HighScoreTable Table;
    std::string Message;
};

// Only the beginning of the file is looked at, so that any file, however large, loads in
// bounded time and memory; the rest counts as past the end. Twenty rows as long as the
// name box can hold fit many times over.
inline constexpr std::size_t HighScoreReadLimit = std::size_t{1} << 20;

// Reads the file from the working directory: the default table when it cannot be opened.
HighScoreLoad ReadHighScoreFile(FileLayer& files);

// A score line's number: optional sign and decimal digits, within 32 bits.
bool ParseScore(const std::string& text, int& score);
