#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"
#include "support/RecordingSound.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real window on the offscreen platform, its high scores in memory.
class MapCanvas : public ::testing::Test {
protected:
    MapCanvas() { canvas = window.WidgetFor(form.PanelKarta); }

    void Press(const Button& button) {
        QTest::mouseClick(qobject_cast<QPushButton*>(window.WidgetFor(button)), Qt::LeftButton);
    }
    // A point inside a control of the map, in the canvas's coordinates.
    static QPoint On(const Control& control, int dx, int dy) {
        return {control.Left + dx, control.Top + dy};
    }
    void MoveTo(QPoint point) { QTest::mouseMove(canvas, point); }

    // Chooses Mordi and presses Propaganda, or activates a launch pad and presses Attack: the
    // map waits for a target city.
    void AwaitTarget(Activity activity) {
        Press(form.Nytt);
        Press(form.Sverige);
        if (activity == Activity::Attack) Press(form.BombRamp);
        Press(activity == Activity::Attack ? form.Anfall : form.Propaganda);
        ASSERT_TRUE(canvas->isEnabled());
        ASSERT_EQ(form.ValText.Text, "Choose city");
    }

    FreeRandom random{3};
    RecordingSound sound;
    MemoryFiles files;
    Game game{random, sound, files};
    Form& form = game.form;
    ShownWindow window{game};
    QWidget* canvas = nullptr;
};

TEST_F(MapCanvas, PointingAtCitiesShowsTheirInformation) {
    AwaitTarget(Activity::Propaganda);

    MoveTo(On(form.Is3, 12, 30)); // Aptec, clear of Baub's icon
    EXPECT_EQ(form.ValText.Text, "Choose city (Aptec)");
    EXPECT_EQ(form.Mark.Left, form.Is3.Left);
    EXPECT_EQ(form.Mark.Top, form.Is3.Top);
    EXPECT_EQ(form.Cityinhab.Text, "Inhabitant: 1000 000");
    EXPECT_TRUE(form.City1.Visible);

    MoveTo(On(form.Is4, 4, 10)); // Baub overlaps Aptec: no bare map in between
    EXPECT_EQ(form.ValText.Text, "Choose city (Baub)");
    EXPECT_EQ(form.Mark.Left, form.Is4.Left);
    EXPECT_EQ(form.Cityinhab.Text, "Inhabitant: 500 000");
    EXPECT_TRUE(form.City2.Visible);
    EXPECT_FALSE(form.City1.Visible);

    // A flag, a gauge and a label lie above the map and run nothing.
    for (const Control* other :
         {static_cast<const Control*>(&form.IsFlagg), static_cast<const Control*>(&form.IsGauge),
          static_cast<const Control*>(&form.isLabel)}) {
        MoveTo(On(*other, 10, 4));
        EXPECT_EQ(form.ValText.Text, "Choose city (Baub)") << other->Name;
        EXPECT_EQ(form.Mark.Left, form.Is4.Left) << other->Name;
        EXPECT_TRUE(form.Cityinhab.Visible) << other->Name;
    }

    // Mordi's own cities are disabled and count as the bare map.
    MoveTo(On(form.Sv1, 6, 25));
    EXPECT_EQ(form.ValText.Text, "Choose city");
    EXPECT_EQ(form.Mark.Left, -100);
    EXPECT_FALSE(form.Cityinhab.Visible);
    EXPECT_FALSE(form.City2.Visible);
}

TEST_F(MapCanvas, ClickingACityRunsTheStepAndTheNextTickDrawsTheLine) {
    AwaitTarget(Activity::Attack);
    const QPoint target = On(form.Ty5, 6, 25); // Noharch
    MoveTo(target);
    ASSERT_EQ(form.ValText.Text, "Choose city (Noharch)");
    const QImage before = canvas->grab().toImage();

    QTest::mouseClick(canvas, Qt::LeftButton, {}, target);
    const LandPost& mordi = game.TerritoryTable[3];
    EXPECT_FALSE(canvas->isEnabled());
    EXPECT_FALSE(form.Cityinhab.Visible);
    EXPECT_EQ(mordi.TargetTerritory, 6);
    EXPECT_EQ(mordi.TargetCity, 5);
    ASSERT_EQ(mordi.CurrentActivity, Activity::Attack) << "this seed brings no fire on Mordi";

    const std::string prompt = form.ValText.Text;
    MoveTo(On(form.Ty4, 6, 25));
    EXPECT_EQ(form.ValText.Text, prompt) << "the closed map hears no pointer";

    // Within a few ticks the bombing line, white between black edges, runs from Mordi's
    // launch tower at (584, 48) to the city's left edge; the bitmap lies 8 pixels into the
    // panel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Karta.Strokes.empty(); }, 1000));
    QApplication::processEvents();
    const QImage after = canvas->grab().toImage();
    const QPoint from(584 + 8, 48 + 40 - 9 + 8);
    const QPoint to(form.Ty5.Left + 8, form.Ty5.Top + 30 + 8);
    int white = 0, changed = 0;
    // The last stretch runs under the city's own icon.
    for (int i = 1; i < 9; ++i) {
        const QPoint p = from + (to - from) * i / 10;
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy) {
            const QPoint q = p + QPoint(0, dy);
            found = after.pixelColor(q) == Qt::white;
            if (found && before.pixelColor(q) != Qt::white) ++changed;
        }
        white += found;
    }
    EXPECT_EQ(white, 8) << "the line is painted along its whole way";
    EXPECT_GT(changed, 0);
}

// Records the area each paint of the canvas covers.
class PaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            long area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += r.width() * r.height();
            areas.push_back(area);
        }
        return false;
    }
    std::vector<long> areas;
};

TEST_F(MapCanvas, TicksRepaintOnlyTheMarkersThatChanged) {
    Press(form.Demo);
    ASSERT_TRUE(form.DatorTimer.Enabled());
    form.DatorTimer.SetEnabled(false); // the world stands still; only the animation ticks
    window.Sync();
    QApplication::processEvents();

    PaintRecorder recorder;
    canvas->installEventFilter(&recorder);
    QTest::qWait(650);
    canvas->removeEventFilter(&recorder);

    ASSERT_GE(recorder.areas.size(), 3u) << "the markers flicker";
    const long whole = long(canvas->width()) * canvas->height();
    for (long area : recorder.areas) EXPECT_LT(area * 20, whole) << area << " of " << whole;
}

} // namespace
