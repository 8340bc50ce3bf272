#include "KeyboardWindow.h"

#include <QAccessible>
#include <QImage>
#include <QListWidget>
#include <vector>

namespace {

// The high-score list only shows, yet a keyboard user reads it: open for viewing, Tab stops
// on it between the panel's controls and the arrow keys go from row to row, each row a list
// item with its text. The game's own state of the list stays as it was.
class HighScoreListKeyboard : public KeyboardWindow {
protected:
    HighScoreListKeyboard() { QAccessible::setActive(true); }
    ~HighScoreListKeyboard() override { QAccessible::setActive(false); }

    QListWidget* List() { return qobject_cast<QListWidget*>(Widget(form.HighList)); }
    QAccessibleInterface* ListInterface() {
        return QAccessible::queryAccessibleInterface(Widget(form.HighList));
    }
    // The row the screen reader is told has the focus, or null.
    QAccessibleInterface* FocusedRow() {
        QAccessibleInterface* list = ListInterface();
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->child(i)->state().focused) return list->child(i);
        return nullptr;
    }
    QString Row(int row) const { return QString::fromStdString(form.HighList.Rows[row]); }
    void OpenForViewing() {
        Click(form.Button1);
        ASSERT_TRUE(form.PanelHigh.Visible);
        ASSERT_EQ(FocusWidget(), Widget(form.OK2));
    }
};

TEST_F(HighScoreListKeyboard, TabGoesRoundTheListAndCloseInsideThePanel) {
    OpenForViewing();
    // List, then "Close"; the disabled name box is no stop.
    const std::vector<QWidget*> forward{Widget(form.HighList), Widget(form.OK2),
                                        Widget(form.HighList)};
    for (QWidget* expected : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusWidget(), expected);
    }
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusWidget(), Widget(form.OK2));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusWidget(), Widget(form.HighList));
    EXPECT_FALSE(form.HighList.Enabled) << "the game's list only shows";
    EXPECT_EQ(form.Focused, &form.HighList);
}

TEST_F(HighScoreListKeyboard, ArrowKeysReadTheRowsOneByOneAsListItems) {
    OpenForViewing();
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), Widget(form.HighList));
    QAccessibleInterface* list = ListInterface();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "High scores");
    EXPECT_TRUE(list->state().focusable);
    EXPECT_TRUE(list->state().focused);
    EXPECT_FALSE(list->state().disabled);
    ASSERT_EQ(list->childCount(), 10);

    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                 {Qt::Key_End, 9},  {Qt::Key_Down, 9}, {Qt::Key_Home, 0}};
    QAccessibleInterface* first = FocusedRow();
    ASSERT_NE(first, nullptr) << "no row has the focus when the list takes it";
    EXPECT_EQ(first->text(QAccessible::Name), Row(0));
    for (const auto& move : moves) {
        Key(move.key);
        QAccessibleInterface* row = FocusedRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->text(QAccessible::Name), Row(move.row)) << "after key " << move.key;
        EXPECT_EQ(List()->currentRow(), move.row);
    }
    EXPECT_FALSE(form.HighList.Rows[0].empty());
    EXPECT_NE(form.HighList.Rows[0], form.HighList.Rows[9]);
}

TEST_F(HighScoreListKeyboard, EscapeInTheListClosesThePanelAndTheFocusGoesBack) {
    OpenForViewing();
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), Widget(form.HighList));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form.PanelHigh.Visible);
    EXPECT_EQ(FocusWidget(), Widget(form.Button1));
    EXPECT_FALSE(List()->focusPolicy() & Qt::TabFocus) << "a closed list is a stop";
}

// During a name entry the name box keeps the focus; the list is no stop until it ends.
TEST_F(HighScoreListKeyboard, TheNameEntryKeepsTheListOutOfTheKeyboardOrder) {
    StartAs(form.Sverige);
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount && k != 3; ++c)
            game.TerritoryTable[k].Cities[c].Inhabitants = 0;
    Click(form.Bygg);
    ASSERT_TRUE(form.Save.Visible);
    ASSERT_EQ(FocusWidget(), Widget(form.HighText));
    EXPECT_FALSE(List()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(ListInterface()->state().focusable);
    Key(Qt::Key_Return);
    ASSERT_FALSE(form.Save.Visible) << "Enter ends the entry";
    EXPECT_EQ(FocusWidget(), Widget(form.OK2));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusWidget(), Widget(form.HighList)) << "the saved table cannot be read";
}

// The list's widget is enabled for the keyboard, yet it looks as the disabled list the game
// describes: the same pixels as the widget drawn disabled.
TEST_F(HighScoreListKeyboard, TheReadableListLooksAsTheDisabledOne) {
    OpenForViewing();
    QListWidget* list = List();
    ASSERT_TRUE(list->isEnabled());
    const QImage enabled = list->grab().toImage();
    list->setEnabled(false);
    const QImage disabled = list->grab().toImage();
    list->setEnabled(true);
    ASSERT_FALSE(enabled.isNull());
    EXPECT_EQ(enabled, disabled);
    // The row the keyboard selects is drawn as the others.
    list->setCurrentRow(3);
    ASSERT_TRUE(list->item(3)->isSelected());
    EXPECT_EQ(list->grab().toImage(), enabled);
}

} // namespace
