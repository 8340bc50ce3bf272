/*
 * Composes one high-score row as bytes ready for the file.
 */
#include "scores/HighScoreRow.h"

#include "scores/Windows1252.h"

#include <algorithm>

std::string BuildHighScoreRow(int score, std::string_view territory, std::string_view name) {
    std::string row = std::to_string(score) + "000";
    // A score of 42 gives "42000" and three blanks, eight characters, so "Inhab." starts in column
    // 9.
    row += score >= 1000  ? " Inhab.  "
           : score >= 100 ? "  Inhab.  "
           : score >= 10  ? "   Inhab.  "
                          : "    Inhab.  ";
    std::string text(territory);
    text += "  ";
    text += name;
    std::string bytes = EncodeWindows1252(text);
    std::replace_if(
        bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n' || c == 26; }, '?');
    return row + bytes;
}
