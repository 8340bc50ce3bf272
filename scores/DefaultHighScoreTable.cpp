/*
 * Builds the table that ReadHighScoreFile returns when the high-score file cannot be opened.
 */
#include "scores/HighScoreTable.h"

HighScoreTable DefaultHighScoreTable() {
    HighScoreTable table;
    table.Rows = {"10000   Inhab.  Mordi  K.M.", "9000    Inhab.  Quae  K.M.",
                  "8000    Inhab.  Barec  B.O.", "7000    Inhab.  Xaib  G.N.",
                  "6000    Inhab.  Cyog  P.W.",  "5000    Inhab.  Zaey  L.U.",
                  "4000    Inhab.  Xaib  F.Y.",  "3000    Inhab.  Quae  S.K.",
                  "2000    Inhab.  Mordi  N.B.", "1000    Inhab.  Cyog  M.O."};
    // Scores count from 1 and hold thousands: entry 1 gets 10, matching the row that starts with
    // 10000.
    for (int entry = 1; entry <= HighScoreEntries; ++entry)
        table.Scores[entry] = HighScoreEntries + 1 - entry;
    return table;
}
