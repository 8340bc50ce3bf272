/*
 * Checks how text shown in the game is turned into text for speech, with numbers regrouped by
 * commas and abbreviations written out.
 */
#include "gui/SpokenText.h"

#include <gtest/gtest.h>

TEST(SpokenText, NumbersAreWrittenAsSpeechReadsThem) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // Spaces and dots between digit groups both become commas, so "1000 000" and "3.250.000" give
    // "1,000,000" and "3,250,000". The last two rows guard against overreach: a percentage and
    // "800x600" must come through unchanged.
    const Case cases[] = {
        {"3250 th.", "3,250 thousand inhabitants"},
        {"0 th.", "0 thousand inhabitants"},
        {"Inhabitant: 1000 000", "Inhabitant: 1,000,000"},
        {"Inhabitant: 250 000", "Inhabitant: 250,000"},
        {"Xaib got 33.000 new inhab. from Quae", "Xaib got 33,000 new inhabitants from Quae"},
        {"Xaib got 0 new inhab. from Quae", "Xaib got 0 new inhabitants from Quae"},
        {"Mordi bombing Cyog, 1249.000 inhab. died",
         "Mordi bombing Cyog, 1,249,000 inhabitants died"},
        {"Every territory starts with 3.250.000 inhabitants",
         "Every territory starts with 3,250,000 inhabitants"},
        {"Quae ...wiped out...", "Quae wiped out"},
        {"Zaey\xC2\xB4s warehouse has burning down", "Zaey's warehouse has burning down"},
        {"This game is 100% fiction", "This game is 100% fiction"},
        {"Optimized for 800x600", "Optimized for 800x600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken::Text(QString::fromUtf8(c.shown)), QString::fromUtf8(c.said)) << c.shown;
}

// Covers both sides of the first separator, 999 and 1000, a number with two separators, and a
// negative one, whose sign stays outside the grouping.
TEST(SpokenText, GroupsThousands) {
    EXPECT_EQ(spoken::Grouped(0), "0");
    EXPECT_EQ(spoken::Grouped(999), "999");
    EXPECT_EQ(spoken::Grouped(1000), "1,000");
    EXPECT_EQ(spoken::Grouped(3250000), "3,250,000");
    EXPECT_EQ(spoken::Grouped(-12345), "-12,345");
}
