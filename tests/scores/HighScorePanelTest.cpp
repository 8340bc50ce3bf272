/*
 * Drives a Game whose files are held in memory and checks the list, the name box, the buttons and
 * the stored table. A qualifying win opens an entry; Enter, or moving the focus out of the name
 * box, ends it, and the result goes into the list and the score array and then to the file. Tests
 * set files.failing to make one step of the file work fail, and call button and timer handlers by
 * hand in place of an event loop. Rows count from 0 but scores from 1, so Rows[0] belongs to
 * HighScores[1].
 */
#include "engine/Game.h"
#include "scores/HighScoreReader.h"
#include "scores/HighScoreRow.h"
#include "scores/HighScoreWriter.h"
#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"
#include "support/RecordingSound.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// A game whose high-score file lives in memory, started with the default table.
class HighScorePanel : public ::testing::Test {
protected:
    FreeRandom random{5};
    RecordingSound sound;
    MemoryFiles files;
    // Must stay declared after the three objects it is built from: members are constructed in
    // declaration order and destroyed in reverse, so the game never outlives them.
    Game game{random, sound, files};
    Form& form = game.form;

    // The memory holds no file yet, so this load falls back to the default table with the scores
    // 10 down to 1.
    void SetUp() override { game.LoadHighScores(); }

    // Puts the score and the territory in place before opening the entry, because the entry is
    // judged by the score and the recorded row carries the territory name.
    void Win(int score, const std::string& territory) {
        game.WinnerScore = score;
        form.LandNamn.Text = territory;
        game.OpenHighScoreEntry();
    }
    // Parses the stored bytes with the program's own reader instead of looking at the game's
    // memory. While no file exists this gives the default table, so a top score of 10 is what a
    // test sees before a save has landed.
    HighScoreTable Saved() { return ReadHighScoreFile(files).Table; }
    std::vector<std::string> Rows() const { return form.HighList.Rows; }
};

TEST_F(HighScorePanel, LoadingFillsTheListAndQueuesTheFilesMessage) {
    EXPECT_EQ(form.HighList.Rows, DefaultHighScoreTable().Rows);
    EXPECT_EQ(game.HighScores, DefaultHighScoreTable().Scores);
    EXPECT_TRUE(form.Messages.empty());

    // The second line is no number, so loading stops there: 42 stays in entry 1, the other scores
    // become 0 and all ten rows are empty. Nothing of the default table loaded by SetUp may
    // survive.
    files.files[HighScoreFileName] = "42\r\nmany\r\n";
    game.LoadHighScores();
    EXPECT_EQ(form.Messages, std::vector<std::string>{"'many' is not a valid integer value."});
    EXPECT_EQ(game.HighScores, (std::array<int, 11>{0, 42}));
    EXPECT_EQ(form.HighList.Rows, std::vector<std::string>(10));
}

// The insertion overwrites entry ten without comparing, then walks upwards once and swaps
// neighbours where the lower score is strictly greater. In the last case 50 replaces 100, climbs
// past 2, 1, 12, 9, 9, 0 and -4, and stops below 70; the same pass then swaps 70 with the 3 above
// it. Because equal scores do not swap, a new 5 ends in entry 7, under the older 5 in entry 6.
TEST_F(HighScorePanel, InsertingPutsTheResultInEntryTenAndLiftsItInOnePass) {
    const std::vector<std::string> r = {"r1", "r2", "r3", "r4", "r5",
                                        "r6", "r7", "r8", "r9", "r10"};
    const struct {
        const char* what;
        std::array<int, 11> scores;
        int score;
        std::array<int, 11> scoresAfter;
        std::vector<std::string> rowsAfter;
    } cases[] = {
        {"a score of 11 against the defaults",
         {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         11,
         {0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2},
         {"new", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"equal scores keep the older above",
         {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         5,
         {0, 10, 9, 8, 7, 6, 5, 5, 4, 3, 2},
         {"r1", "r2", "r3", "r4", "r5", "r6", "new", "r7", "r8", "r9"}},
        {"a score equal to entry ten's pushes it out",
         {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         1,
         {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "new"}},
        {"an unordered table is repaired only along the pass",
         {0, 3, 70, -4, 0, 9, 9, 12, 1, 2, 100},
         50,
         {0, 70, 3, 50, -4, 0, 9, 9, 12, 1, 2},
         {"r2", "r1", "new", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
    };
    for (const auto& c : cases) {
        // Scores and rows are both set afresh, so no case depends on the one before. They are
        // separate containers that the insertion must move in step, which the numbered rows make
        // visible.
        game.HighScores = c.scores;
        form.HighList.Rows = r;
        game.InsertHighScore(c.score, "new");
        EXPECT_EQ(game.HighScores, c.scoresAfter) << c.what;
        EXPECT_EQ(Rows(), c.rowsAfter) << c.what;
    }
}

// A score of 11 beats entry ten's 1, so the box is enabled, filled with the prompt and given the
// focus. The focus matters: leaving the box is what later ends the entry.
TEST_F(HighScorePanel, AQualifyingWinAsksForTheName) {
    Win(11, "Mordi");
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_TRUE(form.HighText.Enabled);
    EXPECT_EQ(form.HighText.Text, "Name?");
    EXPECT_TRUE(form.Save.Visible);
    EXPECT_EQ(form.Focused, &form.HighText);
    EXPECT_TRUE(files.files.empty()) << "nothing is written before the entry ends";
}

TEST_F(HighScorePanel, EnterRecordsTheNameAndWritesTheFile) {
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    // Any key other than Enter is plain typing and must not store a half-written name.
    game.HighTextKeyUp('K');
    EXPECT_TRUE(files.files.empty()) << "only Enter ends the entry";

    game.HighTextKeyUp(13);
    // The score counts thousands, so 57 is written as 57000, and the number is padded to eight
    // columns before the fixed text.
    EXPECT_EQ(form.HighList.Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(game.HighScores[1], 57);
    // The old entry nine, with score 2, has moved down to entry ten, and the former entry ten has
    // dropped out.
    EXPECT_EQ(form.HighList.Rows[9], "2000    Inhab.  Mordi  N.B.");
    EXPECT_EQ(Saved().Rows, form.HighList.Rows);
    EXPECT_EQ(Saved().Scores, game.HighScores);
    EXPECT_FALSE(form.Save.Visible);
    EXPECT_FALSE(form.HighText.Enabled);
    EXPECT_EQ(form.HighText.Text, "");
    EXPECT_EQ(form.Focused, &form.OK2);
    // Ending the entry leaves the panel open so that the list can be read; only the OK2 click
    // below hides it.
    EXPECT_TRUE(form.PanelHigh.Visible);

    game.OK2Click();
    EXPECT_FALSE(form.PanelHigh.Visible);
}

// The prompt is ordinary text in the box, so it is recorded like a typed name. The seven digits of
// 3250000 leave one blank of the eight-column number field.
TEST_F(HighScorePanel, EnterWithTheBoxUntouchedStoresTheNamePrompt) {
    Win(3250, "Quae");
    game.HighTextKeyUp(13);
    EXPECT_EQ(form.HighList.Rows[0], "3250000 Inhab.  Quae  Name?");
}

TEST_F(HighScorePanel, NewGameDuringTheEntryRecordsTheWonTerritoryFirst) {
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    // A click moves the focus before it runs the handler, and the test keeps that order. The
    // result has to be recorded at this step, since the new game empties LandNamn and the row
    // would lose its territory.
    form.SetFocus(form.Nytt);
    form.Nytt.OnClick();
    EXPECT_EQ(Saved().Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(form.HighList.Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(form.LandNamn.Text, "") << "the new game has started";
    EXPECT_TRUE(form.PanelHigh.Visible) << "a new game leaves the panel open";
    EXPECT_FALSE(form.HighText.Enabled);
}

TEST_F(HighScorePanel, HighScoreDuringTheEntryRecordsItThenShowsTheList) {
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    // Leaving the box records the result first; the handler then only has to show a list that
    // already contains it.
    form.SetFocus(form.Button1);
    form.Button1.OnClick();
    EXPECT_EQ(Saved().Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_FALSE(form.HighText.Enabled);
    EXPECT_EQ(form.HighText.Text, "");
    EXPECT_FALSE(form.Save.Visible);
    EXPECT_EQ(form.Focused, &form.OK2);
}

// Two limits are at work here. Opening the entry asks for a score above entry ten's, while leaving
// the box also accepts an equal one, so a score of 1 gets no prompt but can still replace the last
// row.
TEST_F(HighScorePanel, AWinThatDoesNotQualifyOnlyShowsTheList) {
    Win(1, "Cyog"); // equal to entry 10: not enough
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_FALSE(form.Save.Visible);
    EXPECT_EQ(form.HighText.Text, "");
    EXPECT_EQ(form.Focused, nullptr);
    EXPECT_TRUE(files.files.empty());

    // The box is still usable from the window's creation; leaving it rewrites the file and,
    // with a score equal to entry 10's, puts the result in its place.
    form.SetFocus(form.HighText);
    // The box is empty, so the new last row ends right after the two blanks that follow the
    // territory.
    form.SetFocus(form.OK2);
    EXPECT_EQ(form.HighList.Rows[9], "1000    Inhab.  Cyog  ");
    EXPECT_EQ(Saved().Rows, form.HighList.Rows);
    EXPECT_FALSE(form.HighText.Enabled);
}

TEST_F(HighScorePanel, ALowerScoreLeavesTheTableButStillWritesIt) {
    // Zero is below entry ten's 1, so leaving the box must not call for an insertion: that would
    // overwrite the last entry whatever its score.
    game.WinnerScore = 0;
    form.SetFocus(form.HighText);
    form.SetFocus(form.OK2);
    EXPECT_EQ(game.HighScores, DefaultHighScoreTable().Scores);
    EXPECT_EQ(Saved(), DefaultHighScoreTable());
}

TEST_F(HighScorePanel, AFailedSaveIsReportedAndTheResultStandsOnce) {
    // Failing at the rename means that the table never appears under its real name, although the
    // result is already in the list and the score array.
    files.failing = MemoryFiles::Step::Rename;
    files.failError = EACCES;
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    game.HighTextKeyUp(13);
    EXPECT_EQ(form.Messages, std::vector<std::string>{"File access denied."});
    EXPECT_EQ(files.files.count(HighScoreFileName), 0u);
    EXPECT_FALSE(form.HighText.Enabled) << "the entry is over";
    EXPECT_EQ(form.Focused, &form.OK2);

    files.failing = MemoryFiles::Step::None;
    // Saving again writes the table from memory and inserts nothing. The old best score of 10 in
    // entry 2 shows this, since a second insertion would have put another 57 there.
    game.SaveHighScores();
    const HighScoreTable saved = Saved();
    EXPECT_EQ(saved.Scores[1], 57);
    EXPECT_EQ(saved.Scores[2], 10);
    EXPECT_EQ(saved.Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(saved.Rows[1], "10000   Inhab.  Mordi  K.M.");
}

TEST_F(HighScorePanel, TheListHoldsTextAndTheFileKeepsEveryByte) {
    HighScoreTable table = DefaultHighScoreTable();
    std::string upper;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end. The row gets every byte from 0x80 up, including those that stand for no letter.
    for (int byte = 0x80; byte <= 0xFF; ++byte) upper += static_cast<char>(byte);
    table.Rows[0] = "10000   Inhab.  Mordi  \xC5sa \x80";
    table.Rows[1] = "9000    Inhab.  Quae  " + upper;
    files.files[HighScoreFileName] = FormatHighScoreFile(table);
    // Taken before the save so that the two files can be compared byte for byte: the list holds
    // decoded text, and encoding it again has to give back the same bytes.
    const std::string file = files.files[HighScoreFileName];

    game.LoadHighScores();
    EXPECT_EQ(form.HighList.Rows[0], "10000   Inhab.  Mordi  \u00C5sa \u20AC");
    game.SaveHighScores();
    EXPECT_EQ(files.files[HighScoreFileName], file);

    // A typed name is shown as the file will hold it.
    Win(57, "Mordi");
    // The first two symbols have a byte in the file's character set, 0xC5 and 0x80. The last has
    // none and becomes a question mark, in the list as well as in the file.
    form.HighText.Text = "\u00C5sa \u20AC \u4E2D";
    game.HighTextKeyUp(KeyCode::Enter);
    EXPECT_EQ(form.HighList.Rows[0], "57000   Inhab.  Mordi  \u00C5sa \u20AC ?");
    EXPECT_EQ(Saved().Rows[0], "57000   Inhab.  Mordi  \xC5sa \x80 ?");
}

TEST_F(HighScorePanel, ViewingClearsAndDisablesTheNameBox) {
    game.Button1Click();
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_FALSE(form.HighText.Enabled);
    EXPECT_EQ(form.HighText.Text, "");
    EXPECT_EQ(form.Focused, &form.OK2);
    EXPECT_TRUE(files.files.empty());
}

// While another copy holds the folder's lock, the save waits on its timer and the entry ends
// at once; the try after the lock came free writes the table as it then stands, once.
TEST_F(HighScorePanel, ASaveWaitsOnItsTimerWhileAnotherCopyHoldsTheLock) {
    files.failing = MemoryFiles::Step::Lock;
    // EWOULDBLOCK from the lock step means that somebody else holds it, which leads to a wait and
    // not to an error message.
    files.failError = EWOULDBLOCK;
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    game.HighTextKeyUp(KeyCode::Enter);
    EXPECT_TRUE(form.HighSaveTimer.Enabled());
    EXPECT_TRUE(form.Messages.empty());
    EXPECT_FALSE(form.HighText.Enabled) << "the entry is over";
    EXPECT_EQ(form.HighList.Rows[0], "57000   Inhab.  Mordi  Kim");
    const unsigned starts = form.HighSaveTimer.Starts();
    // Each call is one more try that finds the lock taken. The timer has to keep running without
    // being started again, which the unchanged start count shows.
    for (int tick = 0; tick < 20; ++tick) form.HighSaveTimer.OnTimer();
    EXPECT_TRUE(form.HighSaveTimer.Enabled());
    EXPECT_EQ(form.HighSaveTimer.Starts(), starts) << "one wait, not one per try";
    EXPECT_TRUE(files.files.empty());

    // A second result while the save waits joins it: one save, with both.
    Win(60, "Quae");
    form.HighText.Text = "Lo";
    game.HighTextKeyUp(KeyCode::Enter);
    EXPECT_EQ(form.HighSaveTimer.Starts(), starts);
    // The count of waits starts over with the second result, so the twenty tries already spent do
    // not shorten its time.
    EXPECT_EQ(game.HighSaveWaits, 0) << "a new result waits anew";

    files.failing = MemoryFiles::Step::None;
    form.HighSaveTimer.OnTimer();
    EXPECT_FALSE(form.HighSaveTimer.Enabled());
    EXPECT_TRUE(form.Messages.empty());
    EXPECT_EQ(Saved().Rows[0], "60000   Inhab.  Quae  Lo");
    EXPECT_EQ(Saved().Rows[1], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(game.HighScores[3], 10);
    // Two insertions push out the scores 1 and 2 and leave 3 last. Had either result gone in
    // twice, entry ten would hold 4.
    EXPECT_EQ(game.HighScores[10], 3) << "each result stands once";
}

TEST_F(HighScorePanel, AWaitThatRunsOutSaysWhatHappenedAndTheNextSaveWritesTheResult) {
    files.failing = MemoryFiles::Step::Lock;
    files.failError = EWOULDBLOCK;
    Win(57, "Mordi");
    game.HighTextKeyUp(KeyCode::Enter);
    int ticks = 0;
    // The limit of 1000 ticks only keeps the test from hanging if the wait never ends.
    for (; form.HighSaveTimer.Enabled() && ticks < 1000; ++ticks) form.HighSaveTimer.OnTimer();
    EXPECT_EQ(ticks * form.HighSaveTimer.Interval, 5000) << "the wait is bounded";
    EXPECT_EQ(form.Messages,
              std::vector<std::string>{"Another Dravmoor kept the high-score file busy for too "
                                       "long, so the high scores could not be saved. They stay "
                                       "in the list and are saved with the next high score."});
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(game.HighScores[1], 57);

    files.failing = MemoryFiles::Step::None;
    // The result stayed in memory when the wait ran out, so an ordinary save is enough to write
    // it, without a new entry.
    game.SaveHighScores();
    EXPECT_EQ(Saved().Scores[1], 57);
}

// A new game started while the save waits changes nothing of the table it writes.
TEST_F(HighScorePanel, ANewGameDuringAWaitingSaveLeavesTheResultAsRecorded) {
    files.failing = MemoryFiles::Step::Lock;
    files.failError = EWOULDBLOCK;
    Win(57, "Mordi");
    form.HighText.Text = "Kim";
    // Moving the focus records the result and starts the waiting save; the click that follows
    // starts the new game while that save is still pending.
    form.SetFocus(form.Nytt);
    form.Nytt.OnClick();
    EXPECT_EQ(form.LandNamn.Text, "") << "the new game has started";
    EXPECT_TRUE(form.HighSaveTimer.Enabled());
    files.failing = MemoryFiles::Step::None;
    form.HighSaveTimer.OnTimer();
    EXPECT_FALSE(form.HighSaveTimer.Enabled());
    EXPECT_EQ(Saved().Rows[0], "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(Saved().Rows[1], "10000   Inhab.  Mordi  K.M.");
}

// "Quit" during a waiting save closes the window once the save is done; when it was not, the
// window stays, so that the player reads why, and a second "Quit" closes it.
TEST_F(HighScorePanel, QuitWaitsForAWaitingSave) {
    for (const bool lockComesFree : {true, false}) {
        // Without a file Saved() returns the default table, so a top score of 10 below means that
        // the waiting save has not written yet. The game itself is kept for both passes, so only
        // what the checks look at is reset.
        files.files.clear();
        form.Messages.clear();
        files.failing = MemoryFiles::Step::Lock;
        files.failError = EWOULDBLOCK;
        Win(57, "Mordi");
        form.HighText.Text = "Kim";
        form.SetFocus(form.Button2); // the click on "Quit" takes the focus first
        form.Button2.OnClick();
        EXPECT_EQ(Saved().Scores[1], 10) << lockComesFree;
        EXPECT_FALSE(form.CloseRequested) << lockComesFree;
        if (lockComesFree) files.failing = MemoryFiles::Step::None;
        while (form.HighSaveTimer.Enabled()) form.HighSaveTimer.OnTimer();
        EXPECT_EQ(form.CloseRequested, lockComesFree);
        EXPECT_EQ(Saved().Scores[1], lockComesFree ? 57 : 10);
        EXPECT_EQ(form.Messages.size(), lockComesFree ? 0u : 1u);
        if (!lockComesFree) {
            // No save is waiting any more, so this click closes the window at once.
            form.Button2.OnClick();
            EXPECT_TRUE(form.CloseRequested);
        }
        form.CloseRequested = false;
    }
}

// A file longer than the loader reads is said to be cut at start-up; the first save keeps the
// whole of it aside and says where, and later saves keep nothing more.
TEST_F(HighScorePanel, AFileCutByTheReadLimitIsKeptAsideBeforeTheFirstSave) {
    HighScoreTable table = DefaultHighScoreTable();
    // The last row alone is as long as the read limit, so the file must run past it, while the
    // scores and the first nine rows still load.
    table.Rows[9] = std::string(HighScoreReadLimit, 'x');
    const std::string file = FormatHighScoreFile(table);
    files.files[HighScoreFileName] = file;
    game.LoadHighScores();
    EXPECT_EQ(form.Messages, std::vector<std::string>{HighScoreCutMessage});
    EXPECT_EQ(form.Messages[0].back(), '.');
    EXPECT_EQ(form.HighList.Rows[0], table.Rows[0]);
    form.Messages.clear();

    Win(57, "Mordi");
    game.HighTextKeyUp(KeyCode::Enter);
    EXPECT_EQ(form.Messages, std::vector<std::string>{
                                 "The whole old high-score file was kept as highscr.qwe.bak."});
    // The backup must be the complete old file. The new score pushes the overlong entry ten out of
    // the table, so that row now exists only here.
    EXPECT_EQ(files.files["highscr.qwe.bak"], file);
    EXPECT_EQ(Saved().Scores[1], 57);
    form.Messages.clear();

    game.SaveHighScores();
    EXPECT_TRUE(form.Messages.empty());
    // The two files are the table and its backup: the second save leaves neither another copy nor
    // a temporary file.
    EXPECT_EQ(files.files.size(), 2u) << "the original is kept once";
}

// The name box takes as many characters as a row of the file holds: ten rows built from the
// longest score text, the longest territory name and a name that fills the box make a file
// that loads back whole, and one character more would not.
TEST_F(HighScorePanel, TheNameBoxTakesWhatARowOfTheFileHolds) {
    ASSERT_EQ(form.HighText.MaxLength, static_cast<int>(HighScoreNameRoom));
    // INT_MIN has the longest text an int can have, eleven characters with its sign, so this is
    // the widest row that can be built for the territory.
    const std::string row =
        BuildHighScoreRow(INT_MIN, "Mordi", std::string(HighScoreNameRoom, 'n'));
    EXPECT_EQ(row.size(), HighScoreRowRoom);
    for (const std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
        HighScoreTable table;
        for (int entry = 1; entry <= HighScoreEntries; ++entry) table.Scores[entry] = INT_MIN;
        // One extra character in each of the ten rows adds ten bytes, enough to carry the file
        // past the read limit and cut its last row.
        for (std::string& stored : table.Rows) stored = row + std::string(extra, 'e');
        files.files[HighScoreFileName] = FormatHighScoreFile(table);
        const HighScoreLoad load = ReadHighScoreFile(files);
        EXPECT_EQ(load.Cut, extra > 0) << extra;
        EXPECT_EQ(load.Table == table, extra == 0) << extra;
    }
}

} // namespace
