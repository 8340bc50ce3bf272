#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

namespace {

const QColor Brown(132, 82, 38);
const QColor DarkBrown(70, 40, 16);

} // namespace

QImage PaintRadioMast(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    const double top = 13.0;
    const double bottom = 39.5;
    const auto half = [&](double y) { return 1.0 + 5.0 * (y - top) / (bottom - top); };
    Stroke(p, {10.0 - half(bottom), bottom}, {10.0 - half(top), top}, Brown, 1.3);
    Stroke(p, {10.0 + half(bottom), bottom}, {10.0 + half(top), top}, Brown, 1.3);
    // The lattice zigzags between the two legs.
    bool leftToRight = true;
    for (double y = bottom; y > top + 2.0; y -= 3.5) {
        const double next = y - 3.5;
        const double x0 = leftToRight ? 10.0 - half(y) : 10.0 + half(y);
        const double x1 = leftToRight ? 10.0 + half(next) : 10.0 - half(next);
        Stroke(p, {x0, y}, {x1, next}, Brown, 0.8);
        leftToRight = !leftToRight;
    }
    // Rings round the mast.
    p.setBrush(Qt::NoBrush);
    for (double y : {17.0, 25.0, 33.0}) {
        p.setPen(QPen(DarkBrown, 1.0));
        p.drawEllipse(QPointF(10.0, y), half(y) + 1.2, 1.2);
    }
    p.setPen(Qt::NoPen);
    Stroke(p, {10.0, 10.0}, {10.0, top}, DarkBrown, 1.0);
    p.setBrush(DarkBrown);
    p.drawEllipse(QPointF(10.0, 10.0), 1.2, 1.2);
    return canvas.Finish();
}

QImage PaintRadioWaves(int scale) {
    SpriteCanvas canvas(20, 15, scale);
    QPainter& p = canvas.Painter();
    const QPointF tip(10.0, 10.0);
    const QColor dark(150, 30, 86);
    const QColor pale(250, 176, 206);
    // Short arcs fanning out on both sides of the tip, alternately dark and pale.
    p.setBrush(Qt::NoBrush);
    int ring = 0;
    for (double radius : {3.5, 6.0, 8.5}) {
        p.setPen(QPen(ring % 2 == 0 ? dark : pale, 1.2, Qt::SolidLine, Qt::FlatCap));
        const QRectF around(tip.x() - radius, tip.y() - radius, 2 * radius, 2 * radius);
        p.drawArc(around, -30 * 16, 75 * 16);
        p.drawArc(around, 135 * 16, 75 * 16);
        ++ring;
    }
    p.setPen(Qt::NoPen);
    Stroke(p, {10.0, 10.0}, {10.0, 15.0}, QColor(120, 72, 32), 1.2);
    p.setBrush(QColor(120, 72, 32));
    p.drawEllipse(tip, 1.3, 1.3);
    return canvas.Finish();
}
