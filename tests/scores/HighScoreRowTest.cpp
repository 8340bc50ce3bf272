/*
 * Pins, byte for byte, the row that BuildHighScoreRow makes from a score, a territory and a name.
 */
#include "scores/HighScoreRow.h"

#include <gtest/gtest.h>

namespace {

// The blanks after the number follow the score's value, not its printed length: four below 10,
// three below 100, two below 1000, then one, so -12 gets four although -12000 takes six
// characters.
TEST(HighScoreRow, PadsTheNumberByTheScoresSize) {
    const struct {
        int score;
        const char* row;
    } cases[] = {
        {9, "9000    Inhab.  Mordi  Kim"},
        {10, "10000   Inhab.  Mordi  Kim"},
        {99, "99000   Inhab.  Mordi  Kim"},
        {100, "100000  Inhab.  Mordi  Kim"},
        {999, "999000  Inhab.  Mordi  Kim"},
        {1000, "1000000 Inhab.  Mordi  Kim"},
        {0, "0000    Inhab.  Mordi  Kim"},
        {-12, "-12000    Inhab.  Mordi  Kim"},
        {2147483647, "2147483647000 Inhab.  Mordi  Kim"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildHighScoreRow(c.score, "Mordi", "Kim"), c.row);
}

TEST(HighScoreRow, KeepsTheNameAsTypedWithinTheCharacterSet) {
    EXPECT_EQ(BuildHighScoreRow(3250, "Quae", "Name?"), "3250000 Inhab.  Quae  Name?");
    EXPECT_EQ(BuildHighScoreRow(57, "Mordi", ""), "57000   Inhab.  Mordi  ");
    EXPECT_EQ(BuildHighScoreRow(57, "Mordi", "  K.M.  "), "57000   Inhab.  Mordi    K.M.  ");
    EXPECT_EQ(BuildHighScoreRow(57, "Mordi", "\u00C5sa \u20AC \u4E2D"),
              "57000   Inhab.  Mordi  \xC5sa \x80 ?");
}

TEST(HighScoreRow, NoNameCanEndALineOrTheData) {
    // CR, LF and 0x1A are replaced one for one, so CR LF gives two question marks.
    EXPECT_EQ(BuildHighScoreRow(57, "Mordi", "a\rb\nc\r\nd\x1A"),
              "57000   Inhab.  Mordi  a?b?c??d?");
}

} // namespace
