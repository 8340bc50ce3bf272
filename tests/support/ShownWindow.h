#pragma once

#include "gui/MainWindow.h"

#include <QApplication>
#include <QSize>
#include <QTest>
#include <gtest/gtest.h>

// The game's real window, shown and active on Qt's offscreen platform, ready for clicks and
// keys. Given a size, it has that size once the start-up's maximising is over. A window that
// does not come up fails the test.
class ShownWindow : public MainWindow {
public:
    explicit ShownWindow(Game& game, QSize size = QSize()) : MainWindow(game) {
        if (size.isValid()) resize(size);
        show();
        // The first activation maximises the window; only an active window takes the focus.
        if (!QTest::qWaitForWindowExposed(this) || !QTest::qWaitForWindowActive(this))
            ADD_FAILURE() << "the window did not come up";
        if (size.isValid()) {
            resize(size);
            QApplication::processEvents();
        }
    }
};
