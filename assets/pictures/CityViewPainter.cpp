/*
 * Paints a city on the horizon as it declines from stage to stage, and a plain black tile.
 * PaintCityView works from back to front: sky, a hazy far row of towers, the near towers, smoke,
 * and the hill that hides their feet. Both rows come from Skyline with fixed seeds, so a later
 * stage thins out the same city instead of inventing another. Drawing is in units of a 383 by 69
 * view that the painter scales, while AddFineDetail works on the image's own pixels.
 */
#include "assets/pictures/ColourMath.h"
#include "assets/pictures/Noise.h"
#include "assets/pictures/PicturePainters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

constexpr int ViewWidth = 383;
constexpr int ViewHeight = 69;
constexpr double Ground = 58.0; // where the buildings stand, behind the hill

const Rgb SkyTop{112, 36, 80};
const Rgb SkyMiddle{206, 104, 146};
const Rgb SkyLow{246, 180, 198};

struct Tower {
    double x, width, height;
    double rank; // towers of low rank outlast the others as the city declines
    Rgb colour;
    bool spire;
};

// The full skyline of a thriving city; the later stages keep fewer of its towers.
std::vector<Tower> Skyline(std::uint32_t seed) {
    const Rgb shades[] = {
        {150, 52, 92}, {122, 36, 72}, {176, 82, 120}, {98, 26, 58}, {192, 104, 140}};
    std::vector<Tower> towers;
    Scatter scatter(seed);
    double x = 14.0;
    while (x < ViewWidth - 20.0) {
        Tower tower;
        tower.width = scatter.Between(7.0, 17.0);
        // Measured from the middle of the view, so the taper below is 1 there and would fall to
        // 0.45 at either edge.
        const double centre = x + tower.width / 2 - ViewWidth / 2.0;
        // The centre stands tallest, the outskirts lower.
        const double taper = 1.0 - 0.55 * (centre * centre) / (ViewWidth * ViewWidth / 4.0);
        tower.height = scatter.Between(14.0, 46.0) * taper;
        tower.x = x;
        tower.rank = scatter.Between(0.0, 1.0);
        tower.colour = shades[scatter.Next() % 5];
        tower.spire = scatter.Next() % 4 == 0;
        towers.push_back(tower);
        // Steps of 0.55 to 1.05 widths let neighbours overlap by nearly half or leave a sliver of
        // sky: after a tower 10 wide the next starts 5.5 to 10.5 further right.
        x += tower.width * scatter.Between(0.55, 1.05);
    }
    return towers;
}

void PaintSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, ViewHeight);
    sky.setColorAt(0.0, ToColor(SkyTop));
    sky.setColorAt(0.55, ToColor(SkyMiddle));
    sky.setColorAt(0.9, ToColor(SkyLow));
    p.fillRect(QRectF(0, 0, ViewWidth, ViewHeight), sky);
}

void PaintTower(QPainter& p, const Tower& tower, double haze) {
    const double skyAtBase = Clamp01(Ground / ViewHeight);
    // The sky's tint near the ground, about (240, 168, 190), toward which haze pulls the tower: 0
    // keeps its own colour, 1 would lose it in the sky.
    const Rgb distance = Mix(SkyMiddle, SkyLow, skyAtBase);
    const Rgb body = Mix(tower.colour, distance, haze);
    const double top = Ground - tower.height;
    p.fillRect(QRectF(tower.x, top, tower.width, tower.height), ToColor(body));
    p.fillRect(QRectF(tower.x + tower.width - 2.0, top, 2.0, tower.height),
               ToColor(Scaled(body, 0.82)));
    if (tower.spire) {
        p.fillRect(QRectF(tower.x + tower.width / 2 - 0.5, top - 6.0, 1.0, 6.0), ToColor(body));
    }
    // Rows of lit windows.
    const Rgb lit = Mix(Rgb{255, 214, 226}, distance, haze);
    Scatter windows(static_cast<std::uint32_t>(tower.x * 10));
    for (double y = top + 3.0; y < Ground - 2.0; y += 4.0)
        for (double wx = tower.x + 2.0; wx < tower.x + tower.width - 3.0; wx += 3.0)
            if (windows.Next() % 3 != 0) p.fillRect(QRectF(wx, y, 1.0, 1.5), ToColor(lit));
}

// Faint streaks of smoke rising where the city stood, soft at their sides.
void PaintSmokeStreaks(QPainter& p) {
    Scatter scatter(99);
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.Between(50.0, ViewWidth - 50.0);
        const double width = scatter.Between(4.0, 9.0);
        const double top = scatter.Between(2.0, 22.0);
        const double strength = scatter.Between(0.5, 1.0);
        for (double dx = 0.0; dx < width; dx += 0.5) {
            const double across = 2.0 * dx / width - 1.0;
            // A parabola across the streak, nothing at its left side and strongest in the middle.
            // With width 8 and strength 1, dx = 2 gives across = -0.5 and alpha 90, and dx = 4
            // gives 120.
            const int alpha = static_cast<int>(120 * strength * (1.0 - across * across));
            QLinearGradient rise(0, Ground, 0, top);
            rise.setColorAt(0.0, QColor(96, 64, 80, alpha));
            rise.setColorAt(1.0, QColor(160, 120, 140, 0));
            p.fillRect(QRectF(x + dx, top, 0.5, Ground - top), rise);
        }
    }
}

// The crest stays above y = 58 across the whole width, so the hill covers the line where towers
// and smoke end; moving Ground or the curves could bare it.
void PaintHill(QPainter& p) {
    QPainterPath hill;
    hill.moveTo(0, 55);
    hill.cubicTo(90, 49, 170, 58, 240, 54);
    hill.cubicTo(300, 51, 350, 55, ViewWidth, 52);
    hill.lineTo(ViewWidth, ViewHeight);
    hill.lineTo(0, ViewHeight);
    hill.closeSubpath();
    QLinearGradient shade(0, 50, 0, ViewHeight);
    shade.setColorAt(0.0, QColor(86, 20, 44));
    shade.setColorAt(1.0, QColor(40, 6, 20));
    p.fillPath(hill, shade);
}

// What only the twice-size view has room for: the grass and stones of the hill and, over the
// burnt-out city, a faint grain of smoke in the air.
void AddFineDetail(QImage& image, int stage) {
    const Noise grain(211);
    const Noise haze(223);
    const int scale = image.width() / ViewWidth;
    for (int py = 0; py < image.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            const Rgb c = FromQRgb(row[px]);
            const double y = (py + 0.5) / scale;
            double lift = 0.0;
            // The hill is picked out by height and colour, not by its path. Its gradient runs from
            // (86, 20, 44) to (40, 6, 20), so new shades there need new limits here.
            if (y > 49.0 && c.r < 100 && c.g < 40) {
                lift = 38.0 * grain.At(px * 0.8, py * 0.8); // the hill
            } else if (stage >= 5) {
                lift = 12.0 * haze.At(px * 0.25, py * 0.6); // smoke hanging in the air
            }
            row[px] = ToQRgb({c.r + lift, c.g + lift, c.b + lift});
        }
    }
}

} // namespace

QImage PaintCityView(int stage, int scale) {
    // The new image starts with undefined pixels, and the sky fill covers them all, so PaintSky
    // has to come first.
    QImage image(ViewWidth * scale, ViewHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    PaintSky(p);
    // A hazy row of distant towers behind the city, then the city itself.
    if (stage <= 2) {
        for (const Tower& tower : Skyline(1913))
            if (stage == 1 || tower.rank < 0.35) PaintTower(p, tower, 0.55);
    }
    for (const Tower& tower : Skyline(4711)) {
        const double centre = tower.x + tower.width / 2 - ViewWidth / 2.0;
        switch (stage) {
        case 1:
            PaintTower(p, tower, 0.0);
            break;
        case 2:
            // The limit drops to 0.36 at the next stage, so the towers left there are among those
            // drawn here.
            if (tower.rank < 0.55) PaintTower(p, tower, 0.12);
            break;
        case 3:
            if (tower.rank < 0.36) PaintTower(p, tower, 0.45);
            break;
        case 4:
            if (std::abs(centre) < 44.0) {
                Tower low = tower;
                // Stumps near the centre: a tower 30 high drops to 12, and one 40 high is held to
                // 13.
                low.height = std::min(tower.height * 0.4, 13.0);
                low.spire = false;
                PaintTower(p, low, 0.3);
            }
            break;
        default:
            break;
        }
    }
    if (stage >= 5) PaintSmokeStreaks(p);
    PaintHill(p);
    if (scale > 1) AddFineDetail(image, stage);
    return image;
}

QImage PaintBlackBackdrop(int scale) {
    QImage image(8 * scale, 12 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
