#include "gui/PictureStore.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HighDensityTest, TwiceSizeDrawingsKeepTheirLogicalSize) {
    PictureStore store(2.0);
    for (PictureId id : {PictureId::Map, PictureId::Hus4, PictureId::Mark, PictureId::Bomb}) {
        const QPixmap& picture = store.Get(id, Info(id).transparent);
        ASSERT_FALSE(picture.isNull()) << Info(id).name;
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << Info(id).name;
        EXPECT_EQ(picture.size(), QSize(2 * Info(id).width, 2 * Info(id).height)) << Info(id).name;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(Info(id).width, Info(id).height));
    }
    PictureStore plain(1.0);
    EXPECT_EQ(plain.Get(PictureId::Map, false).size(), QSize(761, 417));
    EXPECT_EQ(plain.Get(PictureId::Map, false).devicePixelRatio(), 1.0);
}

// Run with QT_SCALE_FACTOR=2: the layout stays in logical pixels, the map is painted from the
// twice-size drawing. A window of 1024 x 740 is too low for a zoom above 1.
using HighDensityWindowTest = ScratchDirectory;

TEST_F(HighDensityWindowTest, WindowOnADoubleDensityScreenPaintsCrisply) {
    if (qGuiApp->devicePixelRatio() < 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    TestGame t;
    ShownWindow window(t.game, QSize(1024, 740));
    QWidget* map = window.WidgetFor(t.form.PanelKarta);
    EXPECT_EQ(map->geometry(), QRect(124, 198, 777, 435));
    const QImage shot = map->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(2 * 777, 2 * 435));
    // The twice-size map has detail a doubled 1x map lacks: neighbouring device pixels differ
    // within logical pixels across the sea and the islands (a part of the map without labels).
    int splitPixels = 0;
    for (int y = 300; y < 500; y += 2)
        for (int x = 40; x < 400; x += 2)
            if (shot.pixel(x, y) != shot.pixel(x + 1, y)) ++splitPixels;
    EXPECT_GT(splitPixels, 500);
}

} // namespace
