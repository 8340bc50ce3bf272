#include "scores/HighScoreReader.h"
#include "scores/HighScoreRow.h"
#include "scores/HighScoreWriter.h"
#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"
#include "support/RecordingSound.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The real window over a game whose high-score file lives in memory, so that no message
// box (which would wait for a click) can come up.
class HighScoreWindow : public ::testing::Test {
protected:
    // A win as Mordi for 57 whose name, "Kim", is entered while another copy holds the lock.
    void EnterANameWhileTheLockIsHeld() {
        files.failing = MemoryFiles::Step::Lock;
        files.failError = EWOULDBLOCK;
        Win(57, "Mordi");
        QTest::keyClicks(NameBox(), "Kim");
        QTest::keyClick(NameBox(), Qt::Key_Return);
    }

    // Runs the event loop until done() holds, for no longer than the save's patience.
    static bool WaitUntil(const std::function<bool()>& done) {
        QDeadlineTimer deadline(4000);
        while (!done() && !deadline.hasExpired()) QTest::qWait(10);
        return done();
    }

    // The end of a game won with the given score, as the engine leaves it.
    void Win(int score, const char* territory) {
        game.WinnerScore = score;
        game.form.LandNamn.Text = territory;
        game.OpenHighScoreEntry();
        window.Sync();
    }

    QLineEdit* NameBox() { return qobject_cast<QLineEdit*>(window.WidgetFor(game.form.HighText)); }
    QPushButton* ButtonOf(const Button& button) {
        return qobject_cast<QPushButton*>(window.WidgetFor(button));
    }
    QListWidget* List() { return qobject_cast<QListWidget*>(window.WidgetFor(game.form.HighList)); }
    std::string SavedRow(int entry) {
        return ReadHighScoreFile(files).Table.Rows.at(static_cast<std::size_t>(entry - 1));
    }

    FreeRandom random{3};
    RecordingSound sound;
    MemoryFiles files;
    Game game{random, sound, files};
    ShownWindow window{game};
};

TEST_F(HighScoreWindow, TheNameBoxTakesTheFocusWithItsPromptSelectedAndEnterRecords) {
    Win(57, "Mordi");
    QLineEdit* box = NameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(window.WidgetFor(game.form.PanelHigh)->isVisible());
    EXPECT_TRUE(ButtonOf(game.form.Save)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "Name?");

    QTest::keyClicks(box, QString::fromUtf8("Kim \u00C5"));
    EXPECT_EQ(box->text(), QString::fromUtf8("Kim \u00C5"));
    EXPECT_TRUE(files.files.empty());
    QTest::keyClick(box, Qt::Key_Return);

    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim \xC5");
    EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8("57000   Inhab.  Mordi  Kim \u00C5"));
    EXPECT_EQ(QApplication::focusWidget(), ButtonOf(game.form.OK2));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(ButtonOf(game.form.Save)->isVisible());

    QTest::mouseClick(ButtonOf(game.form.OK2), Qt::LeftButton);
    EXPECT_FALSE(window.WidgetFor(game.form.PanelHigh)->isVisible());
}

TEST_F(HighScoreWindow, ClickingSaveRecordsTheNameAndUncoversClose) {
    Win(57, "Mordi");
    QTest::keyClicks(NameBox(), "Kim");
    QTest::mouseClick(ButtonOf(game.form.Save), Qt::LeftButton);

    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim");
    EXPECT_FALSE(ButtonOf(game.form.Save)->isVisible());
    EXPECT_TRUE(ButtonOf(game.form.OK2)->isVisible());
    EXPECT_FALSE(NameBox()->isEnabled());
}

TEST_F(HighScoreWindow, NewGameDuringTheEntryRecordsTheGameJustWonThenStartsANewOne) {
    Win(57, "Mordi");
    QTest::keyClicks(NameBox(), "Kim");
    QTest::mouseClick(ButtonOf(game.form.Nytt), Qt::LeftButton);

    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(game.form.LandNamn.Text, "") << "the new game has started";
    EXPECT_TRUE(ButtonOf(game.form.Sverige)->isVisible()) << "its territory buttons are shown";
    EXPECT_TRUE(window.WidgetFor(game.form.PanelHigh)->isVisible());
    EXPECT_FALSE(NameBox()->isEnabled());
}

TEST_F(HighScoreWindow, HighScoreDuringTheEntryRecordsItThenShowsTheList) {
    Win(57, "Mordi");
    QTest::keyClicks(NameBox(), "Kim");
    QTest::mouseClick(ButtonOf(game.form.Button1), Qt::LeftButton);

    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim");
    EXPECT_EQ(List()->item(0)->text(), "57000   Inhab.  Mordi  Kim");
    EXPECT_TRUE(window.WidgetFor(game.form.PanelHigh)->isVisible());
    EXPECT_FALSE(NameBox()->isEnabled());
    EXPECT_EQ(NameBox()->text(), "");
    EXPECT_FALSE(ButtonOf(game.form.Save)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ButtonOf(game.form.OK2));
}

TEST_F(HighScoreWindow, AWinThatDoesNotQualifyShowsTheListInItsFixedPitchFont) {
    Win(1, "Cyog");
    EXPECT_TRUE(window.WidgetFor(game.form.PanelHigh)->isVisible());
    EXPECT_FALSE(ButtonOf(game.form.Save)->isVisible());
    EXPECT_TRUE(ButtonOf(game.form.OK2)->isVisible());
    EXPECT_EQ(NameBox()->text(), "");
    EXPECT_NE(QApplication::focusWidget(), NameBox());
    EXPECT_TRUE(files.files.empty());

    const HighScoreTable defaults = DefaultHighScoreTable();
    ASSERT_EQ(List()->count(), 10);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(List()->item(row)->text().toStdString(),
                  defaults.Rows[static_cast<std::size_t>(row)]);
    EXPECT_TRUE(QFontInfo(List()->font()).fixedPitch());
}

// Closing the window destroys the name box while it holds the focus; that is no end of the
// entry, and nothing is written.
TEST_F(HighScoreWindow, ClosingTheWindowDuringTheEntryWritesNothing) {
    Win(57, "Mordi");
    QTest::keyClicks(NameBox(), "Kim");
    window.close();
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(game.HighScores[1], 10);
}

TEST_F(HighScoreWindow, RowsAreShownDecodedFromTheirStoredBytes) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Rows[0] = "10000   Inhab.  Mordi  \xC5sa \x80";
    files.files[HighScoreFileName] = FormatHighScoreFile(table);
    game.LoadHighScores();
    game.Button1Click();
    window.Sync();
    EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8("10000   Inhab.  Mordi  \u00C5sa \u20AC"));
}

// A row wider than the list runs on to the list's edge and is cut there, as a plain list box
// shows it, rather than being shortened with "…": the last letters' full height shows at the
// edge, where an ellipsis would leave only dots at the foot of the row.
TEST_F(HighScoreWindow, ARowTooWideForTheListIsCutAtTheListsEdge) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Rows[0] = "10000   Inhab.  Mordi  " + std::string(60, 'M');
    files.files[HighScoreFileName] = FormatHighScoreFile(table);
    game.LoadHighScores();
    game.Button1Click();
    window.Sync();
    QListWidget* list = List();
    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->item(0));
    int inkAtTheEdge = 0;
    for (int x = row.right() - 6; x <= row.right(); ++x)
        for (int y = row.top() + 2; y < row.center().y(); ++y)
            inkAtTheEdge += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(inkAtTheEdge, 0) << "the row ends in an ellipsis, or short of the edge";
    EXPECT_EQ(list->item(0)->text().toStdString(), table.Rows[0]);
}

// While a save waits for another copy's lock, the window goes on handling events: the save's
// tries come from the timer, a click on "Help" opens the help page meanwhile, and the save
// lands from the timer once the lock is free.
TEST_F(HighScoreWindow, TheWindowHandlesEventsWhileASaveWaitsForTheLock) {
    EnterANameWhileTheLockIsHeld();
    EXPECT_TRUE(game.form.HighSaveTimer.Enabled());
    EXPECT_FALSE(NameBox()->isEnabled()) << "the entry is over";
    ASSERT_TRUE(WaitUntil([this] { return game.HighSaveWaits >= 3; })) << "the timer did not try";

    QTest::mouseClick(ButtonOf(game.form.Hjalp), Qt::LeftButton);
    EXPECT_TRUE(window.WidgetFor(game.form.PanelHjalp)->isVisible());
    EXPECT_TRUE(game.form.HighSaveTimer.Enabled()) << "the click came while the save waited";
    EXPECT_TRUE(files.files.empty());

    files.failing = MemoryFiles::Step::None;
    ASSERT_TRUE(WaitUntil([this] { return !game.form.HighSaveTimer.Enabled(); }));
    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim");
    EXPECT_TRUE(game.form.Messages.empty());
}

// Closed by the window manager while a save waits for the lock, the window stays until the
// save has landed, as after "Quit", and then closes.
TEST_F(HighScoreWindow, AWindowClosedWhileASaveWaitsClosesOnceTheSaveHasLanded) {
    EnterANameWhileTheLockIsHeld();
    ASSERT_TRUE(game.form.HighSaveTimer.Enabled());

    EXPECT_FALSE(window.close()) << "the window closed with the score unsaved";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(files.files.empty());

    files.failing = MemoryFiles::Step::None;
    EXPECT_TRUE(WaitUntil([this] { return !window.isVisible(); }))
        << "the window did not close after the save";
    EXPECT_EQ(SavedRow(1), "57000   Inhab.  Mordi  Kim");
}

// The name box takes no more characters than a row of the file holds.
TEST_F(HighScoreWindow, TheNameBoxTakesNoMoreThanARowHolds) {
    game.LoadHighScores();
    window.Sync();
    EXPECT_EQ(NameBox()->maxLength(), static_cast<int>(HighScoreNameRoom));
}

} // namespace
