/*
 * Drives the main window with simulated mouse clicks and compares its widgets with the form's
 * controls behind them. A click runs the handler of a control, the handler changes the form and
 * the game, and the window shows the result in the widget that WidgetFor finds for each control. A
 * test that writes to a control itself calls Sync before it relies on the widget. The TestGame is
 * declared before the window in each test, so the window, which refers to the game, is destroyed
 * first.
 */
#include "assets/pictures/ApplicationIconSizes.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real window on Qt's offscreen platform, started in an empty working directory.
using WindowTest = ScratchDirectory;

// The cast gives null when the control is shown by another kind of widget, so callers that use the
// result unchecked rely on the control being a push button.
QPushButton* ButtonOf(MainWindow& window, const Control& control) {
    return qobject_cast<QPushButton*>(window.WidgetFor(control));
}

TEST_F(WindowTest, NewGameAndATerritoryButtonRunTheirHandlers) {
    TestGame t;
    ShownWindow window(t.game);

    QPushButton* newGame = ButtonOf(window, t.form.Nytt);
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ(newGame->text(), "New Game");
    QPushButton* mordi = ButtonOf(window, t.form.Sverige);
    EXPECT_TRUE(mordi->isHidden());

    t.ScriptNewGame();
    QTest::mouseClick(newGame, Qt::LeftButton);
    EXPECT_FALSE(mordi->isHidden());
    EXPECT_EQ(mordi->text(), "Mordi");
    EXPECT_EQ(mordi->geometry(), QRect(384, 66, 81, 33));
    EXPECT_TRUE(window.WidgetFor(t.form.PanelKarta)->isEnabled());
    EXPECT_EQ(t.form.ValText.Text, "Choose Territory");

    QTest::mouseClick(mordi, Qt::LeftButton);
    // The button Sverige stands for territory 3, Mordi. The choice also hides the territory
    // buttons, closes the map and moves the keyboard focus to the first activity.
    EXPECT_EQ(t.game.PlayerTerritory, 3);
    EXPECT_TRUE(mordi->isHidden());
    EXPECT_FALSE(window.WidgetFor(t.form.PanelKarta)->isEnabled());
    EXPECT_TRUE(ButtonOf(window, t.form.Bygg)->isEnabled());
    EXPECT_FALSE(ButtonOf(window, t.form.Anfall)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ButtonOf(window, t.form.Bygg));
}

// The place in layout pixels, relative to the parent and before any zoom. The widget's geometry()
// is the zoomed counterpart.
QRect LayoutOf(const Control& control) {
    return QRect(control.Left, control.Top, control.Width, control.Height);
}

// A window of 1600 x 1200 shows the layout at zoom 2: the sizing rule places the panels in
// a layout of 800 x 600, and every widget shows its control's place twice as large.
TEST_F(WindowTest, PanelsFollowTheSizingRuleAndControlsTheirDesignPlaces) {
    TestGame t;
    ShownWindow window(t.game, QSize(1600, 1200));
    EXPECT_EQ(t.form.MainForm.Width, 800);
    EXPECT_EQ(t.form.MainForm.Height, 600);
    // The map is centred across the layout: 800 - 777 leaves 23 pixels, 12 on the left and 11 on
    // the right. Panel3 ends at the same right edge, 443 + 346 = 789. The high-score panel is
    // centred both ways, with (800 - 280) / 2 = 260.
    EXPECT_EQ(LayoutOf(t.form.PanelKarta), QRect(12, 128, 777, 435));
    EXPECT_EQ(LayoutOf(t.form.PanelVal), QRect(12, 2, 425, 121));
    EXPECT_EQ(LayoutOf(t.form.Panel3), QRect(443, 2, 346, 121));
    EXPECT_EQ(LayoutOf(t.form.PanelHigh), QRect(260, 160, 280, 281));
    EXPECT_EQ(LayoutOf(t.form.Bygg), QRect(6, 6, 89, 25));
    EXPECT_EQ(window.WidgetFor(t.form.PanelKarta)->geometry(), QRect(24, 256, 1554, 870));
    EXPECT_EQ(window.WidgetFor(t.form.PanelVal)->geometry(), QRect(24, 4, 850, 242));
    EXPECT_EQ(window.WidgetFor(t.form.Panel3)->geometry(), QRect(886, 4, 692, 242));
    EXPECT_EQ(window.WidgetFor(t.form.PanelHigh)->geometry(), QRect(520, 320, 560, 562));
    // Both rectangles of this button are relative to Panel4, which is why its parent is checked as
    // well.
    EXPECT_EQ(window.WidgetFor(t.form.Bygg)->geometry(), QRect(12, 12, 178, 50));
    EXPECT_EQ(window.WidgetFor(t.form.Bygg)->parentWidget(), window.WidgetFor(t.form.Panel4));
    EXPECT_TRUE(window.WidgetFor(t.form.PanelHjalp)->isHidden());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), "Dravmoor");
    EXPECT_TRUE(t.form.Timermusic.Enabled());
}

TEST_F(WindowTest, DisabledMapPanelPassesNoClickToItsCities) {
    TestGame t;
    ShownWindow window(t.game);
    t.ScriptNewGame();
    QTest::mouseClick(ButtonOf(window, t.form.Nytt), Qt::LeftButton);
    QTest::mouseClick(ButtonOf(window, t.form.Island), Qt::LeftButton);
    QWidget* map = window.WidgetFor(t.form.PanelKarta);
    // Choosing a territory has closed the map, and the first click needs that state: Qt discards
    // mouse events sent to a disabled widget.
    ASSERT_FALSE(map->isEnabled());
    int clicks = 0;
    t.form.Ty2.OnClick = [&clicks] { ++clicks; };
    // The point comes from the layout without scaling, so it lies on the city only while the
    // window is at zoom 1.
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(t.form.Ty2.Left + 5, t.form.Ty2.Top + 5));
    EXPECT_EQ(clicks, 0);
    // The same click reaches the city once the map is open.
    t.form.PanelKarta.Enabled = true;
    // Enabled was set on the control, not on the widget. Sync carries it over before the click is
    // sent.
    window.Sync();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(t.form.Ty2.Left + 5, t.form.Ty2.Top + 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, TabOrderFollowsTheScreen) {
    TestGame t;
    ShownWindow window(t.game);
    // Line by line, left to right: the command buttons, then the activities beside them
    // row by row, then the status panel's and the map's controls.
    const Control* order[] = {&t.form.Nytt,       &t.form.Button1,  &t.form.Hjalp,
                              &t.form.Demo,       &t.form.Button2,  &t.form.Bygg,
                              &t.form.Propaganda, &t.form.BombRamp, &t.form.Anfall};
    // The next widget in the chain that Tab stops on: shown, taking the focus from Tab.
    auto next = [](QWidget* widget) {
        // The step comes before the test, so the search starts behind the given widget. The focus
        // chain is a ring, and the loop ends because some widget in it is visible and takes Tab.
        // Whether a widget is enabled plays no part.
        do widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
        return widget;
    };
    // Each control is compared with the one before it, so the loop starts at 1 and the nine
    // controls give eight pairs.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(next(window.WidgetFor(*order[i - 1])), window.WidgetFor(*order[i]))
            << order[i - 1]->Name << " should be followed by " << order[i]->Name;
}

TEST_F(WindowTest, QuitClosesTheWindow) {
    TestGame t;
    ShownWindow window(t.game);
    QTest::mouseClick(ButtonOf(window, t.form.Button2), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, OffersTheIconDrawnAtEverySize) {
    TestGame t;
    MainWindow window(t.game);
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int pixels : ApplicationIconSizes) {
        EXPECT_TRUE(sizes.contains(QSize(pixels, pixels))) << pixels << " px";
        // QIcon may return a smaller pixmap than asked for but not a larger one, so a size that
        // was not drawn shows up here. The ratio of 1.0 keeps screen scaling out of the result.
        const QPixmap drawn = window.windowIcon().pixmap(QSize(pixels, pixels), 1.0);
        EXPECT_EQ(drawn.size(), QSize(pixels, pixels)) << pixels << " px";
    }
}

} // namespace
