#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// A pixel that the style drew on a background: clearly another colour, not a faint edge.
bool Ink(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
               std::abs(qBlue(pixel) - qBlue(background)) >
           96;
}

// The drawn extent of a radio button's indicator: the first run of inked columns from the
// button's left, and the inked rows within them.
QSize IndicatorSize(QRadioButton* radio) {
    QWidget* group = radio->parentWidget();
    const QImage shot = group->grab().toImage();
    const QRect place = radio->geometry();
    const QRgb background = group->palette().color(QPalette::Window).rgb();
    const auto inked = [&](int x, int y) { return Ink(shot.pixel(x, y), background); };
    const auto columnInked = [&](int x) {
        for (int y = place.top(); y <= place.bottom(); ++y)
            if (inked(x, y)) return true;
        return false;
    };
    int left = place.left();
    while (left < place.right() && !columnInked(left)) ++left;
    int right = left;
    while (right < place.right() && columnInked(right)) ++right;
    int top = place.bottom(), bottom = place.top() - 1;
    for (int x = left; x < right; ++x)
        for (int y = place.top(); y <= place.bottom(); ++y)
            if (inked(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return QSize(right - left, bottom - top + 1);
}

// How thick a push button's or a list's frame is drawn: the dark pixels from its left edge
// inwards, half way down.
int FrameWidth(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    const int y = shot.height() / 2;
    int x = 0;
    while (x < shot.width() / 2 && qGray(shot.pixel(x, y)) < 128) ++x;
    return x;
}

struct Look {
    QSize indicator;
    int frame = 0;
    int focusedFrame = 0;
    int listFrame = 0;
    // The width the list keeps for its frame around its rows.
    int listKeptFrame = 0;
    int indicatorMetric = 0;
    int frameMetric = 0;
    int focusMarginMetric = 0;
};

struct StyleZoomCase {
    QSize window;
    double zoom;
};

class StyleAtZoom : public ScratchDirectory, public ::testing::WithParamInterface<StyleZoomCase> {
protected:
    void TearDown() override {
        window.reset();
        ScratchDirectory::TearDown();
    }

    // The window with the speed choice shown and "Demo" holding the focus.
    void Open(QSize size) {
        window.reset();
        window = std::make_unique<ShownWindow>(t.game, size);
        t.form.RGroupDemo.Visible = true;
        t.form.PanelHigh.Visible = true;
        t.form.SetFocus(t.form.Demo);
        window->Sync();
    }
    // The look of a radio button of the speed choice, of "New Game", of the focused "Demo"
    // and of the high-score list, once the window has the given size.
    Look LookAt(QSize size) {
        window->resize(size);
        QApplication::processEvents();
        auto* radio = window->WidgetFor(t.form.RGroupDemo)->findChildren<QRadioButton*>().front();
        auto* plain = static_cast<QPushButton*>(window->WidgetFor(t.form.Nytt));
        auto* focused = static_cast<QPushButton*>(window->WidgetFor(t.form.Demo));
        EXPECT_TRUE(focused->hasFocus());
        const QStyle* style = radio->style();
        return {IndicatorSize(radio),
                FrameWidth(plain),
                FrameWidth(focused),
                FrameWidth(window->WidgetFor(t.form.HighList)),
                static_cast<QFrame*>(window->WidgetFor(t.form.HighList))->frameWidth(),
                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio),
                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, plain),
                style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, plain)};
    }
    static void ExpectSame(const Look& look, const Look& unzoomed, const char* what) {
        EXPECT_EQ(look.indicator, unzoomed.indicator) << what;
        EXPECT_EQ(look.frame, unzoomed.frame) << what;
        EXPECT_EQ(look.focusedFrame, unzoomed.focusedFrame) << what;
        EXPECT_EQ(look.listFrame, unzoomed.listFrame) << what;
        EXPECT_EQ(look.listKeptFrame, unzoomed.listKeptFrame) << what;
        EXPECT_EQ(look.indicatorMetric, unzoomed.indicatorMetric) << what;
        EXPECT_EQ(look.frameMetric, unzoomed.frameMetric) << what;
        EXPECT_EQ(look.focusMarginMetric, unzoomed.focusMarginMetric) << what;
    }

    TestGame t;
    std::unique_ptr<ShownWindow> window;
};

TEST_P(StyleAtZoom, IndicatorsAndFramesGrowWithTheZoomAndComeBackAtZoomOne) {
    const QSize unzoomed(800, 600);
    Open(unzoomed);
    const Look before = LookAt(unzoomed);
    ASSERT_GT(before.indicator.width(), 0) << "no radio indicator drawn";
    ASSERT_GT(before.frame, 0) << "no button frame drawn";
    ASSERT_GT(before.listFrame, 0) << "no list frame drawn";

    const double zoom = GetParam().zoom;
    const Look zoomed = LookAt(GetParam().window);
    ASSERT_EQ(t.form.MainForm.Width, int(std::floor(GetParam().window.width() / zoom)))
        << "the window is not at zoom " << zoom;
    // Within a pixel of rounding.
    EXPECT_NEAR(zoomed.indicator.width(), before.indicator.width() * zoom, 1);
    EXPECT_NEAR(zoomed.indicator.height(), before.indicator.height() * zoom, 1);
    EXPECT_NEAR(zoomed.frame, before.frame * zoom, 1);
    EXPECT_NEAR(zoomed.focusedFrame, before.focusedFrame * zoom, 1);
    EXPECT_NEAR(zoomed.listFrame, before.listFrame * zoom, 1);
    EXPECT_NEAR(zoomed.listKeptFrame, before.listKeptFrame * zoom, 0.5);
    EXPECT_NEAR(zoomed.indicatorMetric, before.indicatorMetric * zoom, 0.5);
    EXPECT_NEAR(zoomed.frameMetric, before.frameMetric * zoom, 0.5);
    EXPECT_NEAR(zoomed.focusMarginMetric, before.focusMarginMetric * zoom, 0.5);

    ExpectSame(LookAt(unzoomed), before, "the same window back at zoom 1");
    // A window that opens after a zoomed one went starts unzoomed.
    LookAt(GetParam().window);
    Open(unzoomed);
    ExpectSame(LookAt(unzoomed), before, "a new window");
}

INSTANTIATE_TEST_SUITE_P(AtZooms, StyleAtZoom,
                         ::testing::Values(StyleZoomCase{{1000, 700}, 1},
                                           StyleZoomCase{{1920, 1080}, 1.75},
                                           StyleZoomCase{{3840, 2160}, 3}),
                         [](const auto& info) {
                             return "Zoom" + std::to_string(int(info.param.zoom * 100));
                         });

// Counts the style changes a widget is told of.
class StyleChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StyleChange) ++count;
        return false;
    }
};

using StyleZoomChange = ScratchDirectory;

TEST_F(StyleZoomChange, WidgetsRefreshTheirMetricsOncePerChangeOfZoomNotPerResize) {
    TestGame t;
    ShownWindow window(t.game, QSize(800, 600));
    StyleChanges changes;
    window.WidgetFor(t.form.Nytt)->installEventFilter(&changes);
    const struct {
        QSize size;
        int changes; // since the window was 800 x 600
    } resizes[] = {
        {{810, 610}, 0},   {{1920, 1080}, 1}, {{1930, 1090}, 1},
        {{3840, 2160}, 2}, {{3800, 2150}, 2}, {{800, 600}, 3},
    };
    for (const auto& resize : resizes) {
        window.resize(resize.size);
        QApplication::processEvents();
        window.WidgetFor(t.form.Nytt)->repaint();
        EXPECT_EQ(changes.count, resize.changes)
            << resize.size.width() << " x " << resize.size.height();
    }
}

} // namespace
