#pragma once

#include "scores/HighScoreReader.h"

#include <cstddef>
#include <string>
#include <string_view>

// The row of a new result, in the file's bytes: the score in thousands written out with
// "000", "Inhab." in column 9 for scores up to 9999, the territory and the player's name.
// A character the file cannot hold in a row (a line end, or the byte that ends the data)
// is stored as "?", so that no name can break the file's lines.
std::string BuildHighScoreRow(int score, std::string_view territory, std::string_view name);

// The longest row that keeps a file of ten such rows, with ten scores of the widest kind
// ("-2147483648") and twenty line ends, within what the loader reads.
inline constexpr std::size_t HighScoreRowRoom =
    (HighScoreReadLimit - HighScoreEntries * (11 + 2)) / HighScoreEntries - 2;

// The longest name a row holds: the row's room less the longest text before the name, made
// of the widest score and its "000", the widest spacing before "Inhab.  ", the longest
// territory name and two blanks. Every character of a name takes one byte of the row.
inline constexpr std::size_t HighScoreNameRoom =
    HighScoreRowRoom - (11 + 3 + std::string_view("    Inhab.  ").size() + 5 + 2);
