#pragma once

#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"
#include "support/RecordingSound.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// The real window on the offscreen platform, played from the keyboard; its high scores
// live in memory.
struct KeyboardSession {
    // A key pressed and released where the keyboard focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : static_cast<QWidget*>(&window), key, modifiers);
    }
    void Click(const Button& button) {
        QTest::mouseClick(window.WidgetFor(button), Qt::LeftButton);
    }
    QWidget* FocusWidget() const { return QApplication::focusWidget(); }
    QWidget* Widget(const Control& control) const { return window.WidgetFor(control); }
    // Presses Tab until the focus is on the control; fails after a full round.
    void TabTo(const Control& control) {
        for (int i = 0; i < 60 && form.Focused != &control; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(form.Focused, &control) << control.Name << " is not reached with Tab";
    }
    // A new game with the territory chosen through its button.
    void StartAs(const Button& territory) {
        Click(form.Nytt);
        Click(territory);
    }

    FreeRandom random{11};
    RecordingSound sound;
    MemoryFiles files;
    Game game{random, sound, files};
    Form& form = game.form;
    ShownWindow window{game};
};

class KeyboardWindow : public ::testing::Test, protected KeyboardSession {};
