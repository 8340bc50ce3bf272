#include "gui/Appearance.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Frame {
    int width = 0;         // the widest run of pixels at 3:1 or more against the face
    double contrast = 1e9; // the lowest contrast within that run
};

// Down the middle column of the button's top quarter, where only its edge and a focus mark
// can lie: the longest run of pixels that stand out from the button face by 3:1.
Frame MeasureTopEdge(const QImage& button) {
    const QColor face = ToQColor(Colour::ButtonFace);
    Frame best;
    Frame run;
    const int x = button.width() / 2;
    for (int y = 0; y < button.height() / 4; ++y) {
        const double c = Contrast(button.pixelColor(x, y), face);
        if (c >= 3) {
            ++run.width;
            run.contrast = std::min(run.contrast, c);
            if (run.width > best.width) best = run;
        } else {
            run = Frame{};
        }
    }
    return best;
}

using FocusFrameWindow = ScratchDirectory;

TEST_F(FocusFrameWindow, TheFocusedButtonHasAFrameTwoLayoutPixelsWideAtThreeToOne) {
    struct Case {
        QSize window;
        double zoom;
    };
    for (const Case& c : {Case{{800, 600}, 1}, Case{{3840, 2160}, 3}}) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        TestGame t;
        ShownWindow window(t.game, c.window);
        QWidget* button = window.WidgetFor(t.form.Hjalp);
        ASSERT_NEAR(button->width(), t.form.Hjalp.Width * c.zoom, 1);
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        const Frame unfocused = MeasureTopEdge(window.grab(place).toImage());
        button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), button);
        const Frame focused = MeasureTopEdge(window.grab(place).toImage());
        std::printf("zoom %.2g: focus frame %d px wide, contrast %.1f:1 (unfocused edge %d px)\n",
                    c.zoom, focused.width, focused.contrast, unfocused.width);
        EXPECT_GE(focused.width, std::lround(2 * c.zoom));
        EXPECT_GE(focused.contrast, 3.0);
        EXPECT_GT(focused.width, unfocused.width) << "the focus adds nothing that can be seen";
    }
}

} // namespace
