#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <cmath>

namespace {

const QColor Brown(132, 82, 38);
const QColor DarkBrown(70, 40, 16);
const QColor LightBrown(176, 120, 64);

} // namespace

// A lattice mast narrowing upward: two legs on whole pixel columns, stepping inward, braced
// by diagonals between rings, standing on two feet on the ground.
QImage PaintRadioMast(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    const double d = DevicePixel(p);
    constexpr double Top = 12.0;
    constexpr double Bottom = 40.0;
    // The left leg's column at height y (right leg mirrored about x = 10), whole device
    // pixels, from 5 at the foot to 9 at the top.
    const auto leftLeg = [&](double y) {
        const double x = 9.0 - 4.0 * (y - Top) / (Bottom - Top);
        return std::floor(x / d) * d;
    };
    const auto rightLeg = [&](double y) { return 20.0 - d - leftLeg(y); };
    for (double y = Top; y < Bottom; y += d) {
        Block(p, leftLeg(y), y, d, d, Brown);
        Block(p, rightLeg(y), y, d, d, DarkBrown);
    }
    // Rings and the diagonals between them.
    const double rings[] = {Top, 17.0, 23.0, 30.0, 39.0};
    for (std::size_t k = 0; k + 1 < std::size(rings); ++k) {
        const double y0 = rings[k];
        const double y1 = rings[k + 1] - d;
        PixelLine(p, leftLeg(y0), y0, rightLeg(y1), y1, Brown);
        if (HasFineDetail(p)) PixelLine(p, rightLeg(y0), y0, leftLeg(y1), y1, Brown);
    }
    for (double y : {17.0, 23.0, 30.0}) {
        Block(p, leftLeg(y) - d, y, rightLeg(y) - leftLeg(y) + 3 * d, d, DarkBrown);
        if (HasFineDetail(p))
            Block(p, leftLeg(y), y - d, rightLeg(y) - leftLeg(y) + d, d, LightBrown);
    }
    // The feet: a plate under each leg.
    Block(p, leftLeg(Bottom - 1) - 1, 39, 3, 1, DarkBrown);
    Block(p, rightLeg(Bottom - 1) - 1, 39, 3, 1, DarkBrown);
    // The mast tip with its ball above the lattice.
    Block(p, 9.5, 9, 1, Top - 9, DarkBrown);
    p.setBrush(DarkBrown);
    p.drawEllipse(QPointF(10.0, 9.0), 1.3, 1.3);
    if (HasFineDetail(p)) {
        p.setBrush(LightBrown);
        p.drawEllipse(QPointF(9.6, 8.6), 0.45, 0.45);
        // Rungs of the ladder up the middle.
        for (double y = 31.0; y < 39.0; y += 1.5) Block(p, 9.5, y, 1.0, d, LightBrown);
    }
    return canvas.Finish();
}

QImage PaintRadioWaves(int scale) {
    SpriteCanvas canvas(20, 15, scale);
    QPainter& p = canvas.Painter();
    const QPointF tip(10.0, 10.0);
    const QColor dark(150, 30, 86);
    const QColor pale(250, 176, 206);
    const bool fine = HasFineDetail(p);
    // Short arcs fanning out on both sides of the tip, alternately dark and pale; finer where
    // the drawing has room, each with a pale glow beside it.
    p.setBrush(Qt::NoBrush);
    int ring = 0;
    for (double radius : {3.5, 6.0, 8.5}) {
        const QRectF around(tip.x() - radius, tip.y() - radius, 2 * radius, 2 * radius);
        if (fine) {
            p.setPen(QPen(QColor(252, 222, 234), 0.5, Qt::SolidLine, Qt::FlatCap));
            const QRectF outside = around.adjusted(-0.6, -0.6, 0.6, 0.6);
            p.drawArc(outside, -25 * 16, 65 * 16);
            p.drawArc(outside, 140 * 16, 65 * 16);
        }
        p.setPen(QPen(ring % 2 == 0 ? dark : pale, fine ? 0.7 : 1.2, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(around, -30 * 16, 75 * 16);
        p.drawArc(around, 135 * 16, 75 * 16);
        ++ring;
    }
    p.setPen(Qt::NoPen);
    Stroke(p, {10.0, 10.0}, {10.0, 15.0}, QColor(120, 72, 32), fine ? 1.0 : 1.2);
    p.setBrush(QColor(120, 72, 32));
    p.drawEllipse(tip, 1.3, 1.3);
    if (fine) {
        p.setBrush(QColor(200, 150, 100));
        p.drawEllipse(tip - QPointF(0.4, 0.4), 0.45, 0.45);
    }
    return canvas.Finish();
}
