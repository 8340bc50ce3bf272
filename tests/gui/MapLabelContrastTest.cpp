// The inhabitant labels on the islands, measured on the map as the window draws it: the
// white figures must stand out from what lies right around them by at least 4.5 : 1.

#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"
#include "support/TestGame.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Relative luminance of an sRGB colour.
double Luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(double lighter, double darker) {
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of the lettering in `area` of the shot: its strokes (light, colourless
// pixels; the islands are all strongly coloured) against the pixels that touch them, the
// typical one of each (the median). Small text is smoothed at its edges, so its strokes do
// not reach full white.
double LetteringContrast(const QImage& shot, QRect area) {
    const auto isText = [&](int x, int y) {
        const QRgb c = shot.pixel(x, y);
        const int spread =
            std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
        return spread < 24 && Luminance(c) > 0.3;
    };
    std::vector<double> strokes;
    std::vector<double> around;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isText(x, y)) {
                strokes.push_back(Luminance(shot.pixel(x, y)));
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) touches = touches || isText(x + dx, y + dy);
            if (touches) around.push_back(Luminance(shot.pixel(x, y)));
        }
    if (strokes.size() < 20 || around.empty()) return 0.0;
    std::sort(strokes.begin(), strokes.end());
    std::sort(around.begin(), around.end());
    return Contrast(strokes[strokes.size() / 2], around[around.size() / 2]);
}

using MapLabelContrastTest = ScratchDirectory;

TEST_F(MapLabelContrastTest, InhabitantLabelsStandOutOnEveryIsland) {
    TestGame t;
    ShownWindow window(t.game);
    QWidget* map = window.WidgetFor(t.form.PanelKarta);
    const QImage shot = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shot.width() / static_cast<double>(map->width());
    struct Island {
        const char* name;
        const Label& label;
    };
    const Island islands[] = {{"Quae", t.form.isLabel},  {"Zaey", t.form.nolabel},
                              {"Mordi", t.form.svLabel}, {"Xaib", t.form.fiLabel},
                              {"Barec", t.form.deLabel}, {"Cyog", t.form.TyLabel}};
    for (const Island& island : islands) {
        ASSERT_TRUE(island.label.Visible) << island.name;
        const QRect area(static_cast<int>(island.label.Left * ratio),
                         static_cast<int>(island.label.Top * ratio),
                         static_cast<int>(island.label.Width * ratio),
                         static_cast<int>(island.label.Height * ratio));
        const double contrast = LetteringContrast(shot, area.adjusted(1, 1, -1, -1));
        std::cout << island.name << ": " << contrast << " : 1\n";
        EXPECT_GE(contrast, 4.5) << island.name;
    }
}

} // namespace
