/*
 * Checks that a window's layout depends on its last size alone and not on the sizes before it. One
 * window is created at the last size and its layout recorded; a second, with a fresh game, is
 * resized through the whole sequence. The two records must then be equal, and on a mismatch both
 * are printed as text.
 */
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QFontInfo>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Everything the window's size decides: the sizing rule's places in the form, and where and
// how large the widgets show them.
struct SizedLayout {
    // The defaulted comparison covers all four members, so one rectangle or the font size being
    // off by a single unit makes two layouts unequal.
    QSize layout;
    std::vector<QRect> places;
    std::vector<QRect> widgets;
    int fontPixels = 0;
    bool operator==(const SizedLayout&) const = default;
};

SizedLayout LayoutOf(const MainWindow& window, const Form& form) {
    SizedLayout shown;
    shown.layout = QSize(form.MainForm.Width, form.MainForm.Height);
    for (const Control* control :
         std::initializer_list<const Control*>{&form.PanelKarta, &form.PanelHjalp, &form.PanelVal,
                                               &form.Panel3, &form.PanelHigh, &form.Nytt}) {
        // Both lists grow together, so an index means the same control in each. Places are in the
        // form's own units, while a widget's geometry is in window units relative to its parent.
        shown.places.emplace_back(control->Left, control->Top, control->Width, control->Height);
        shown.widgets.push_back(window.WidgetFor(*control)->geometry());
    }
    // QFontInfo reports the font actually in use, which can differ from the one requested.
    shown.fontPixels = QFontInfo(window.WidgetFor(form.Nytt)->font()).pixelSize();
    return shown;
}

std::string Describe(const SizedLayout& shown) {
    std::string text = "layout " + std::to_string(shown.layout.width()) + " x " +
                       std::to_string(shown.layout.height()) + ", font " +
                       std::to_string(shown.fontPixels) + " px;";
    // Writes each control as its place in the form, then its widget's position and size, such as
    // "(10,20)->(15,30 150x60)".
    for (std::size_t i = 0; i < shown.places.size(); ++i) {
        const QRect& p = shown.places[i];
        const QRect& w = shown.widgets[i];
        text += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")->(" +
                std::to_string(w.x()) + "," + std::to_string(w.y()) + " " +
                std::to_string(w.width()) + "x" + std::to_string(w.height()) + ")";
    }
    return text;
}

struct ResizeSequence {
    const char* name;
    std::vector<QSize> sizes;
};

// A compositor may configure the window with an empty size first, or with sizes that come and
// go before the last; the window shows what its last size asks, as if given only that one.
class WindowResizeSequence : public ScratchDirectory,
                             public ::testing::WithParamInterface<ResizeSequence> {};

TEST_P(WindowResizeSequence, LeavesTheLayoutOfItsLastSizeAlone) {
    const std::vector<QSize>& sizes = GetParam().sizes;
    SizedLayout once;
    {
        // The inner scope destroys the reference window and its game before the second pair is
        // built, so the two never exist together.
        TestGame t;
        ShownWindow window(t.game, sizes.back());
        // If the window did not take the requested size, the two layouts would belong to different
        // sizes and comparing them would prove nothing.
        ASSERT_EQ(window.size(), sizes.back());
        once = LayoutOf(window, t.form);
    }
    TestGame t;
    ShownWindow window(t.game);
    for (const QSize& size : sizes) {
        window.resize(size);
        // Events are processed after every resize so that the window reacts to each size in turn,
        // the passing ones included.
        QApplication::processEvents();
    }
    ASSERT_EQ(window.size(), sizes.back());
    const SizedLayout after = LayoutOf(window, t.form);
    EXPECT_EQ(after, once) << "after the sequence: " << Describe(after)
                           << "\ngiven its last size once: " << Describe(once);
}

// The last size in a list is the expected one: "ZoomedThenEmptyThenSmaller" passes through 3840 x
// 2160 and 0 x 0 and must match a window created at 1024 x 768.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowResizeSequence,
    ::testing::Values(
        ResizeSequence{"EmptyThenOutput", {{0, 0}, {1280, 720}}},
        ResizeSequence{"EmptyTwiceThenOutput", {{0, 0}, {0, 0}, {1280, 720}}},
        ResizeSequence{"OnePixelThenZoomed", {{1, 1}, {1920, 1080}}},
        ResizeSequence{"ZoomedThenEmptyThenSmaller", {{3840, 2160}, {0, 0}, {1024, 768}}},
        ResizeSequence{"SmallerThanTheLayoutThenZoomed", {{300, 200}, {0, 0}, {3200, 2400}}},
        ResizeSequence{"DesignSizeThenEmptyThenOutput", {{792, 573}, {0, 0}, {1280, 720}}}),
    [](const ::testing::TestParamInfo<ResizeSequence>& info) { return info.param.name; });

} // namespace
