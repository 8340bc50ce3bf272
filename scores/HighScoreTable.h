#pragma once

#include <array>
#include <string>
#include <vector>

// The ten best results: scores of entries 1..10 (index 0 unused) and their rows, row k-1
// for entry k, in the Windows-1252 bytes the file stores.
constexpr int HighScoreEntries = 10;

struct HighScoreTable {
    std::array<int, HighScoreEntries + 1> Scores{};
    std::vector<std::string> Rows = std::vector<std::string>(HighScoreEntries);
    bool operator==(const HighScoreTable&) const = default;
};

// The file lies in the working directory; a save writes the temporary file first.
inline constexpr const char* HighScoreFileName = "highscr.qwe";
inline constexpr const char* HighScoreTempName = "hscr.$$$";

// The table a first start, without a file, shows.
HighScoreTable DefaultHighScoreTable();
