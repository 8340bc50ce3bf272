#pragma once

#include <string>
#include <string_view>

// The row of a new result, in the file's bytes: the score in thousands written out with
// "000", "Inhab." in column 9 for scores up to 9999, the territory and the player's name.
// A character the file cannot hold in a row (a line end, or the byte that ends the data)
// is stored as "?", so that no name can break the file's lines.
std::string BuildHighScoreRow(int score, std::string_view territory, std::string_view name);
