/*
 * Plays a demo in a real window and compares what partial repaints left on the screen with the map
 * painted anew as a whole. The fixture starts the demo with a mouse click and stops the game's
 * timers, so that in the first test the map changes only when a handler is run by hand. The second
 * test lets the step timer run at full speed instead and compares once, after the pending frame
 * has been shown. Both end in the same pixel count, where zero means that no change went
 * unpainted.
 */
#include "support/FreeRandom.h"
#include "support/NoFiles.h"
#include "support/RecordingSound.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct RepaintCase {
    QSize window;
    double zoom;
    unsigned seed;
};

void PrintTo(const RepaintCase& c, std::ostream* out) {
    *out << c.window.width() << " x " << c.window.height() << ", seed " << c.seed;
}

// A demo in the real window at a zoom, its steps and ticks run one by one by the test.
class PartialRepaint : public ScratchDirectory, public ::testing::WithParamInterface<RepaintCase> {
protected:
    // The window must exist before its widgets can be looked up, and the timers are held last
    // because the click on Demo may start them. The width check proves the zoom: 1920 / 1.75 is
    // cut to 1097 and 3840 / 3 gives 1280.
    void SetUp() override {
        ScratchDirectory::SetUp();
        window = std::make_unique<ShownWindow>(game, GetParam().window);
        ASSERT_EQ(form.MainForm.Width, int(GetParam().window.width() / GetParam().zoom))
            << "the window is not at zoom " << GetParam().zoom;
        map = window->WidgetFor(form.PanelKarta);
        QTest::mouseClick(window->WidgetFor(form.Demo), Qt::LeftButton);
        HoldTimers();
    }
    // The window works on the game, so it goes first, before the scratch directory is torn down.
    void TearDown() override {
        window.reset();
        ScratchDirectory::TearDown();
    }

    // The game's timers stay still: only the test's own calls change the map.
    void HoldTimers() {
        // A handler may switch the timers on again, so this follows each one that Run calls. Sync
        // comes after the form is changed, and processing the events lets the resulting paints
        // happen before a comparison.
        form.DatorTimer.SetEnabled(false);
        form.AnimTimer.SetEnabled(false);
        window->Sync();
        QApplication::processEvents();
    }
    void Run(const std::function<void()>& handler) {
        window->Dispatch(handler);
        HoldTimers();
    }

    // The map as the window's partial repaints left it on the screen.
    QImage Shown() const {
        // The grab takes coordinates relative to the window, so the map's own corner is translated
        // first. Reading the screen triggers no painting of the map, which would hide a missed
        // update.
        const QPoint at = map->mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), map->width(), map->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The map painted anew as a whole.
    QImage Repainted() const { return map->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Members are built in this order: the game takes the three above it, and the form refers into
    // the game.
    FreeRandom random{GetParam().seed};
    RecordingSound sound;
    NoFiles files;
    Game game{random, sound, files};
    Form& form = game.form;
    std::unique_ptr<ShownWindow> window;
    QWidget* map = nullptr;
};

// Counts the pixels that differ and describes the first of them.
long Differences(const QImage& shown, const QImage& repainted, std::string& first) {
    if (shown.size() != repainted.size()) {
        first = "the sizes differ";
        return shown.width() * shown.height();
    }
    long count = 0;
    // The count goes up only at a differing pixel, so the text is set once, for the topmost row's
    // leftmost difference.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != repainted.pixel(x, y) && count++ == 0)
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return count;
}

TEST_P(PartialRepaint, LinesDrawnAndWipedLeaveTheMapAsAFullRepaintDrawsIt) {
    int withLines = 0, wiped = 0;
    for (int step = 0; step < 12 && form.Karta.Visible; ++step) {
        // Tick 0 runs the step handler and ticks 1 and 2 the animation handler, with a comparison
        // after each, so 12 steps give at most 36.
        for (int tick = 0; tick < 3; ++tick) {
            const bool hadLines = !form.Karta.Strokes.empty();
            Run(tick == 0 ? form.DatorTimer.OnTimer : form.AnimTimer.OnTimer);
            const bool hasLines = !form.Karta.Strokes.empty();
            withLines += hasLines;
            wiped += hadLines && !hasLines;
            std::string first;
            EXPECT_EQ(Differences(Shown(), Repainted(), first), 0)
                << "step " << step << ", tick " << tick << ": " << first;
        }
    }
    // Without these minimums a demo that never drew or wiped a line would pass without testing
    // anything.
    EXPECT_GE(withLines, 3) << "the demo drew lines";
    EXPECT_GE(wiped, 2) << "the demo wiped lines";
}

// Counts the paint events a widget receives, and times the last.
struct PaintCounter : QObject {
    int paints = 0;
    QElapsedTimer sinceLast;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            sinceLast.start();
        }
        // False passes the event on, so the map still paints itself.
        return false;
    }
};

TEST_P(PartialRepaint, StepsFasterThanFramesAreShownWholeAtTheNextFrame) {
    PaintCounter counter;
    map->installEventFilter(&counter);
    int steps = 0;
    // A copy of the handler is kept because the next statement replaces it with a wrapper that
    // calls it.
    const auto step = form.DatorTimer.OnTimer;
    form.DatorTimer.OnTimer = [&] {
        step();
        ++steps;
        // The last step comes just after a repaint, so its changes wait for the next frame;
        // it surely changes the map.
        const bool justPainted = counter.sinceLast.isValid() && counter.sinceLast.elapsed() < 5;
        // Step 12 always goes on while the map is visible; step 25 ends the run if the last paint
        // was 3 ms ago, but not if it was 8 ms ago. Step 300 or a hidden map ends it regardless.
        if ((steps < 20 || !justPainted) && steps < 300 && form.Karta.Visible) return;
        form.Territories[1].InhabitantLabel->Text = "1 th.";
        form.DatorTimer.SetEnabled(false);
        form.AnimTimer.SetEnabled(false);
    };
    form.DatorTimer.Interval = 1;
    form.DatorTimer.SetEnabled(true);
    window->Sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.DatorTimer.Enabled(); }, 10000));
    // Leaves time for the frame that shows the last change.
    QTest::qWait(100);
    map->removeEventFilter(&counter);

    ASSERT_TRUE(form.Territories[1].InhabitantLabel->Visible);
    EXPECT_LT(counter.paints, steps) << "the map repainted after every one of the steps";
    std::string first;
    EXPECT_EQ(Differences(Shown(), Repainted(), first), 0) << first;
}

INSTANTIATE_TEST_SUITE_P(AtZooms, PartialRepaint,
                         ::testing::Values(RepaintCase{{1920, 1080}, 1.75, 1},
                                           RepaintCase{{1920, 1080}, 1.75, 2},
                                           RepaintCase{{3840, 2160}, 3, 1},
                                           RepaintCase{{3840, 2160}, 3, 2}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so zoom 1.75 becomes 175, as in
                             // "Zoom175Seed1".
                             return "Zoom" + std::to_string(int(info.param.zoom * 100)) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
