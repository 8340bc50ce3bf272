/*
 * Drives the help page through real mouse and key events on a shown window, then checks both the
 * widgets and the game state behind them. One test carries the state along: a started game, the
 * page opened, the ruin line used, the page closed and opened again.
 */
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using HelpPanelWindowTest = ScratchDirectory;

TEST_F(HelpPanelWindowTest, OpensDoubleClicksTheRuinLineAndCloses) {
    // The window is built on this game, so the game is declared first and destroyed last.
    TestGame t;
    ShownWindow window(t.game);
    t.ScriptNewGame();
    QTest::mouseClick(window.WidgetFor(t.form.Nytt), Qt::LeftButton);
    QTest::mouseClick(window.WidgetFor(t.form.Danmark), Qt::LeftButton);

    QWidget* help = window.WidgetFor(t.form.PanelHjalp);
    ASSERT_TRUE(help->isHidden());
    QTest::mouseClick(window.WidgetFor(t.form.Hjalp), Qt::LeftButton);
    EXPECT_FALSE(help->isHidden());
    EXPECT_EQ(help->geometry(), window.WidgetFor(t.form.PanelKarta)->geometry());
    EXPECT_EQ(QApplication::focusWidget(), window.WidgetFor(t.form.Button3));

    // The legend shows the five house pictures.
    EXPECT_EQ(t.form.Imageh0.Bitmap, PictureId::Hus0);
    EXPECT_EQ(t.form.Imageh4.Bitmap, PictureId::Hus4);

    // Relative to the panel, since the clicks go to the panel's widget and not to one for the
    // label.
    const QPoint ruinLine(t.form.Label37.Left + 20, t.form.Label37.Top + 6);
    QTest::mouseClick(help, Qt::LeftButton, {}, ruinLine);
    EXPECT_EQ(t.game.TerritoryTable[1].Cities[1].Inhabitants, 250) << "a single click does nothing";
    QTest::mouseDClick(help, Qt::LeftButton, {}, ruinLine);
    // Every city of territory 1 drops from 250 to 1, while those of territory 5 keep their 300.
    for (int c = 1; c <= CityCount; ++c) {
        EXPECT_EQ(t.game.TerritoryTable[1].Cities[c].Inhabitants, 1);
        EXPECT_EQ(t.game.TerritoryTable[5].Cities[c].Inhabitants, 300);
    }

    QTest::mouseClick(window.WidgetFor(t.form.Button3), Qt::LeftButton);
    EXPECT_TRUE(help->isHidden());

    // With the focus on "Close", Enter closes the page at once.
    QTest::mouseClick(window.WidgetFor(t.form.Hjalp), Qt::LeftButton);
    ASSERT_FALSE(help->isHidden());
    // Sent to whatever holds the focus, so this also relies on reopening having moved it into the
    // page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(help->isHidden());
}

} // namespace
