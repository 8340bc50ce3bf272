#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <QRadialGradient>

namespace {

const QColor Soot(52, 28, 12);
const QColor Brick(150, 74, 38);
const QColor BrickLight(184, 104, 58);
const QColor BrickDark(112, 52, 26);
const QColor Mortar(88, 44, 22);
const QColor Fire(255, 150, 40);
const QColor FireCore(255, 232, 120);

// Courses of bricks between x0 and x1 from y0 to y1, each course `course` high, the joints
// offset from course to course.
void Brickwork(QPainter& p, double x0, double x1, double y0, double y1, double course,
               double brick) {
    const double d = DevicePixel(p);
    int row = 0;
    for (double y = y0 + course; y < y1; y += course, ++row) {
        Block(p, x0, y, x1 - x0, d, Mortar);
        for (double x = x0 + (row % 2 ? brick / 2 : brick); x < x1; x += brick)
            Block(p, x, y - course + d, d, course - d, Mortar);
    }
}

} // namespace

// A bottle kiln: a round brick works whose tall chimney rises from its middle, the fire
// glowing in its arched mouth.
QImage PaintFactory(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    const bool fine = HasFineDetail(p);

    // The chimney, drawn first so that the works stand in front of its foot.
    FramedBlock(p, 8, 14, 4, 14, Brick, Soot);
    Block(p, 9, 15, 1, 12, BrickLight);
    FramedBlock(p, 7, 13, 6, 2, BrickDark, Soot); // the cap
    if (fine) {
        Brickwork(p, 8.5, 11.5, 15, 27.5, 1.0, 1.5);
        Block(p, 8.5, 15, 3, 1, Soot); // soot at the mouth
    } else {
        for (double y : {17.0, 20.0, 23.0}) Block(p, 9, y, 2, 1, BrickDark);
    }

    // The round body, shouldered like a bottle and glowing from within.
    QRadialGradient glow(QPointF(10, 38), 11);
    glow.setColorAt(0.0, QColor(214, 110, 56));
    glow.setColorAt(0.5, Brick);
    glow.setColorAt(1.0, BrickDark);
    Shape(p,
          {{2.5, 40},
           {2.5, 33},
           {4, 29.5},
           {7, 27.5},
           {13, 27.5},
           {16, 29.5},
           {17.5, 33},
           {17.5, 40}},
          glow, Soot);
    p.setBrush(Qt::NoBrush);
    if (fine) {
        Brickwork(p, 3, 17, 29.5, 39.5, 1.0, 2.0);
    } else {
        // The courses of brick, every other row at this size.
        for (double y : {31.0, 33.0, 35.0, 37.0}) Block(p, 3, y, 14, 1, BrickDark);
        for (double x : {5.0, 9.0, 13.0}) Block(p, x, 32, 1, 1, BrickDark);
        for (double x : {7.0, 11.0, 15.0}) Block(p, x, 34, 1, 1, BrickDark);
    }
    Block(p, 4, 29, 12, 1, BrickLight); // the lit shoulder
    // The arched mouth with the fire in it.
    Shape(p, {{7.5, 40}, {7.5, 36}, {8.5, 34.5}, {11.5, 34.5}, {12.5, 36}, {12.5, 40}}, Fire, Soot);
    Block(p, 9, 37, 2, 3, FireCore);
    if (fine) {
        Block(p, 9.5, 36, 1, 1, FireCore);
        Block(p, 8, 39.5, 4, 0.5, Soot); // the grate
        for (double x : {8.5, 10.0, 11.5}) Block(p, x, 38.5, 0.5, 1.0, Soot);
    }
    Block(p, 1, 39, 18, 1, Soot);
    return canvas.Finish();
}

// Smoke from the chimney: puffs drifting up to the right, each larger, paler and thinner
// than the one before, lit warm from below by the fire.
QImage PaintSmoke(int scale) {
    SpriteCanvas canvas(20, 12, scale);
    QPainter& p = canvas.Painter();
    struct Puff {
        double x, y, r;
        QColor body, light, shade;
    };
    const Puff puffs[] = {
        {9.8, 9.6, 1.6, QColor(150, 128, 112), QColor(214, 150, 90), QColor(110, 92, 80)},
        {12.8, 6.8, 2.3, QColor(176, 164, 152), QColor(226, 196, 150), QColor(140, 128, 118)},
        {16.6, 3.6, 3.0, QColor(212, 206, 198), QColor(238, 226, 204), QColor(184, 176, 168)},
    };
    const bool fine = HasFineDetail(p);
    for (const Puff& puff : puffs) {
        p.setBrush(puff.shade);
        p.drawEllipse(QPointF(puff.x, puff.y), puff.r, puff.r);
        p.setBrush(puff.body);
        p.drawEllipse(QPointF(puff.x - 0.35, puff.y - 0.35), puff.r * 0.8, puff.r * 0.8);
        p.setBrush(puff.light);
        p.drawEllipse(QPointF(puff.x - 0.3, puff.y + puff.r * 0.45), puff.r * 0.45, puff.r * 0.3);
        if (fine) {
            // Curls of smoke inside each puff and wisps breaking off its edge.
            p.setBrush(puff.shade);
            p.drawEllipse(QPointF(puff.x + puff.r * 0.3, puff.y - puff.r * 0.1), puff.r * 0.25,
                          puff.r * 0.25);
            p.setBrush(puff.body);
            p.drawEllipse(QPointF(puff.x + puff.r * 0.95, puff.y - puff.r * 0.7), 0.5, 0.5);
        }
    }
    // The last puff thins out: where the drawing has room, gaps in it show the map.
    if (fine) {
        for (const QPointF& gap : {QPointF(18.2, 2.0), QPointF(15.6, 1.4), QPointF(18.8, 5.2)}) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillRect(QRectF(gap.x(), gap.y(), 0.5, 0.5), Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    return canvas.Finish();
}
