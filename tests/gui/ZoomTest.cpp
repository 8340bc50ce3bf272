#include "gui/PanelView.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The layout the sizing rule makes needs 777 x 596 layout pixels: the map panel's width, and
// from the top of the command panel (126 above the map, which lies 45 below the middle) to
// the bottom of the map.
constexpr int LayoutWidth = 777;
constexpr int LayoutHeight = 596;

bool Fits(QSize window, double zoom) {
    return window.width() / zoom >= LayoutWidth && window.height() / zoom >= LayoutHeight;
}

using WindowZoomChoice = ScratchDirectory;

TEST_F(WindowZoomChoice, TheLargestZoomAtWhichTheLayoutFitsIsChosenAtEveryResize) {
    const std::pair<QSize, double> sizes[] = {
        {{800, 600}, 1},     {{1024, 768}, 1.25}, {{1280, 1024}, 1.5}, {{1920, 1080}, 1.75},
        {{1600, 1200}, 2},   {{2000, 1500}, 2.5}, {{3840, 2160}, 3},   {{3200, 2400}, 4},
        {{1280, 1024}, 1.5}, {{700, 500}, 1},
    };
    const double choices[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
    TestGame t;
    ShownWindow window(t.game, sizes[0].first);
    QWidget* map = window.WidgetFor(t.form.PanelKarta);
    for (const auto& [size, zoom] : sizes) {
        window.resize(size);
        QApplication::processEvents();
        const std::string what = std::to_string(size.width()) + " x " +
                                 std::to_string(size.height()) + " at " + std::to_string(zoom);
        EXPECT_TRUE(zoom == 1 || Fits(size, zoom)) << what;
        for (double larger : choices)
            EXPECT_TRUE(larger <= zoom || !Fits(size, larger)) << what << " fits at " << larger;
        // The sizing rule ran on the window's size in layout pixels.
        EXPECT_EQ(t.form.MainForm.Width, int(std::floor(size.width() / zoom))) << what;
        EXPECT_EQ(t.form.MainForm.Height, int(std::floor(size.height() / zoom))) << what;
        EXPECT_NEAR(map->x(), t.form.PanelKarta.Left * zoom, 0.5) << what;
        EXPECT_NEAR(map->y(), t.form.PanelKarta.Top * zoom, 0.5) << what;
        EXPECT_NEAR(map->width(), t.form.PanelKarta.Width * zoom, 1) << what;
        EXPECT_NEAR(map->height(), t.form.PanelKarta.Height * zoom, 1) << what;
        EXPECT_NEAR(window.WidgetFor(t.form.Nytt)->width(), t.form.Nytt.Width * zoom, 1) << what;
        EXPECT_EQ(QFontInfo(window.WidgetFor(t.form.Nytt)->font()).pixelSize(),
                  std::lround(t.form.Nytt.font.pixelHeight * zoom))
            << what;
    }
}

struct ZoomCase {
    QSize window;
    double zoom;
};

// The real window at a zoom, and where the layout's points lie on it.
class ZoomedWindow : public ScratchDirectory, public ::testing::WithParamInterface<ZoomCase> {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        window = std::make_unique<ShownWindow>(t.game, GetParam().window);
        ASSERT_EQ(t.form.MainForm.Width, int(std::floor(GetParam().window.width() / zoom)))
            << "the window is not at zoom " << zoom;
        map = window->WidgetFor(t.form.PanelKarta);
    }
    void TearDown() override {
        window.reset();
        ScratchDirectory::TearDown();
    }

    // The middle of the screen pixels that show a layout pixel of a panel.
    QPoint On(int left, int top) const {
        return QPoint(int(std::floor((left + 0.5) * zoom)), int(std::floor((top + 0.5) * zoom)));
    }
    void Press(const Button& button) {
        QTest::mouseClick(window->WidgetFor(button), Qt::LeftButton);
    }
    // A new game as `territory`, with the animation timer stopped so that only the test's
    // own events draw, however slowly it runs.
    void Open(const Button& territory) {
        t.ScriptNewGame();
        Press(t.form.Nytt);
        t.form.AnimTimer.SetEnabled(false);
        window->Sync();
        Press(territory);
    }
    // A game as Mordi waiting for the target of its propaganda.
    void AimPropaganda() {
        Open(t.form.Sverige);
        Press(t.form.Propaganda);
        ASSERT_TRUE(map->isEnabled());
    }
    // What a pointer at a layout point of the map reaches by the layout alone: the last
    // visible, enabled painted control there.
    const Control* LayoutHit(int left, int top) const {
        const Control* hit = nullptr;
        for (const Control* c : t.form.PanelKarta.Children)
            if (!c->Windowed() && c->Visible && c->Enabled &&
                QRect(c->Left, c->Top, c->Width, c->Height).contains(left, top))
                hit = c;
        return hit;
    }

    TestGame t;
    const double zoom = GetParam().zoom;
    std::unique_ptr<ShownWindow> window;
    QWidget* map = nullptr;
};

TEST_P(ZoomedWindow, AClickAtTheZoomedMiddleOfACityRunsThatCitysClick) {
    t.form.PanelKarta.Enabled = true;
    window->Sync();
    const Picture* clicked = nullptr;
    const std::vector<Picture*> cities = {&t.form.Is1, &t.form.Is4, &t.form.No2, &t.form.Sv5,
                                          &t.form.Fi3, &t.form.De1, &t.form.Ty2, &t.form.Ty5};
    for (Picture* city : cities) city->OnClick = [&clicked, city] { clicked = city; };
    for (const Picture* city : cities) {
        const int left = city->Left + city->Width / 2;
        const int top = city->Top + city->Height / 2;
        ASSERT_EQ(LayoutHit(left, top), city) << city->Name << " is covered in the layout";
        clicked = nullptr;
        QTest::mouseClick(map, Qt::LeftButton, {}, On(left, top));
        EXPECT_EQ(clicked, city) << city->Name;
    }
}

TEST_P(ZoomedWindow, MovingOverCitiesShowsTheirInformation) {
    AimPropaganda();
    const struct {
        const Picture& city;
        int dx, dy;
        const char* prompt;
    } moves[] = {
        {t.form.Is3, 12, 30, "Choose city (Aptec)"},
        {t.form.Is4, 4, 10, "Choose city (Baub)"},
        {t.form.Ty5, 6, 25, "Choose city (Noharch)"},
        {t.form.No2, 6, 25, "Choose city (Louxa)"},
    };
    for (const auto& move : moves) {
        QTest::mouseMove(map, On(move.city.Left + move.dx, move.city.Top + move.dy));
        EXPECT_EQ(t.form.ValText.Text, move.prompt);
        EXPECT_EQ(t.form.Mark.Left, move.city.Left) << move.prompt;
        EXPECT_TRUE(t.form.Cityinhab.Visible) << move.prompt;
    }
}

TEST_P(ZoomedWindow, TheBoundariesOfOverlappingIconsLieWhereTheLayoutPutsThem) {
    // In a game the icons are large enough to overlap.
    AimPropaganda();
    const Picture& aptec = t.form.Is3;
    const Picture& baub = t.form.Is4;
    // A row of the layout through both icons, from the left of both to the right of both.
    const int top = std::max(aptec.Top, baub.Top) + 2;
    ASSERT_LT(top, std::min(aptec.Top + aptec.Height, baub.Top + baub.Height));
    const int from = std::min(aptec.Left, baub.Left) - 3;
    const int to = std::max(aptec.Left + aptec.Width, baub.Left + baub.Width) + 3;

    struct Change {
        double at; // where the control under the pointer changes, in screen pixels
        const Control* before;
        const Control* after;
    };
    std::vector<Change> layout, screen;
    for (int x = from + 1; x < to; ++x)
        if (LayoutHit(x, top) != LayoutHit(x - 1, top))
            layout.push_back({x * zoom, LayoutHit(x - 1, top), LayoutHit(x, top)});
    ASSERT_GE(layout.size(), 3u) << "the row crosses both icons and the bare map";

    const auto* view = static_cast<const PanelView*>(map);
    const int y = On(from, top).y();
    for (int x = int(from * zoom) + 1; x < int(to * zoom); ++x) {
        const Control* before = view->HitTest(QPoint(x - 1, y));
        const Control* after = view->HitTest(QPoint(x, y));
        if (before != after) screen.push_back({double(x), before, after});
    }
    ASSERT_EQ(screen.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(screen[i].before, layout[i].before) << i;
        EXPECT_EQ(screen[i].after, layout[i].after) << i;
        EXPECT_NEAR(screen[i].at, layout[i].at, 0.5) << i;
    }
}

TEST_P(ZoomedWindow, TheHelpLegendTakesItsDoubleClickAtTheZoomedLine) {
    Open(t.form.Danmark);
    Press(t.form.Hjalp);
    QWidget* help = window->WidgetFor(t.form.PanelHjalp);
    ASSERT_FALSE(help->isHidden());
    QTest::mouseDClick(help, Qt::LeftButton, {},
                       On(t.form.Label37.Left + 20, t.form.Label37.Top + 6));
    for (int c = 1; c <= CityCount; ++c) {
        EXPECT_EQ(t.game.TerritoryTable[1].Cities[c].Inhabitants, 1);
        EXPECT_EQ(t.game.TerritoryTable[5].Cities[c].Inhabitants, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(AtZooms, ZoomedWindow,
                         ::testing::Values(ZoomCase{{800, 600}, 1}, ZoomCase{{1200, 900}, 1.5},
                                           ZoomCase{{2000, 1500}, 2.5}),
                         [](const auto& info) {
                             return "Zoom" + std::to_string(int(info.param.zoom * 100));
                         });

} // namespace
