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
    // The file goes on past what the loader reads: a save would lose the rest.
    bool Cut = false;
};

// The file is read whole up to this size, so that any file, however large, loads in
// bounded time and memory; beyond it the rest counts as past the end, and the load says
// so. Ten rows of a mebibyte each fit with room to spare.
inline constexpr std::size_t HighScoreReadLimit = std::size_t{16} << 20;

// What the player is told about a file that goes on past the read limit.
inline constexpr const char* HighScoreCutMessage =
    "The high-score file is longer than the 16 MiB that Dravmoor reads, so its end was left "
    "out. The whole file will be kept aside before the next save replaces it.";

// Reads the file from the working directory: the default table when it cannot be opened.
HighScoreLoad ReadHighScoreFile(FileLayer& files);

// A score line's number: optional sign and decimal digits, within 32 bits.
bool ParseScore(const std::string& text, int& score);
