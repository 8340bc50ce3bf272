#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <QRadialGradient>

namespace {

const QColor Soot(52, 28, 12);
const QColor Brick(134, 78, 40);
const QColor BrickLight(170, 108, 60);

} // namespace

QImage PaintFactory(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();

    // The tall chimney, drawn first so that the works stand in front of its foot.
    FramedBlock(p, 8, 14, 4, 18, Brick, Soot);
    Block(p, 9, 15, 1, 16, BrickLight);
    FramedBlock(p, 7, 13, 6, 2, Brick, Soot);
    Block(p, 8, 19, 4, 1, Soot);
    Block(p, 8, 24, 4, 1, Soot);

    // The round works, glowing from within.
    QRadialGradient glow(QPointF(10, 36), 9.5);
    glow.setColorAt(0.0, QColor(255, 170, 80));
    glow.setColorAt(0.45, QColor(214, 92, 44));
    glow.setColorAt(1.0, QColor(120, 46, 24));
    p.setBrush(glow);
    p.setPen(QPen(Soot, 1.0));
    p.drawChord(QRectF(1.5, 29.5, 17, 20), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    // A row of lit openings round the dome and the doorway.
    for (double x : {4.0, 7.5, 11.5, 15.0}) Block(p, x, 34, 1.5, 2, QColor(255, 226, 110));
    Block(p, 9, 37, 2, 3, QColor(255, 240, 150));
    Block(p, 2, 39, 16, 1, Soot);
    return canvas.Finish();
}

QImage PaintSmoke(int scale) {
    SpriteCanvas canvas(20, 12, scale);
    QPainter& p = canvas.Painter();
    struct Puff {
        double x, y, r;
        QColor colour;
    };
    const Puff puffs[] = {
        {9.6, 10.2, 1.4, QColor(252, 240, 176)},
        {13.0, 7.1, 1.9, QColor(250, 222, 150)},
        {16.9, 3.4, 2.2, QColor(246, 186, 104)},
    };
    for (const Puff& puff : puffs) {
        p.setBrush(QColor(196, 120, 50));
        p.drawEllipse(QPointF(puff.x, puff.y), puff.r + 0.6, puff.r + 0.6);
    }
    for (const Puff& puff : puffs) {
        p.setBrush(puff.colour);
        p.drawEllipse(QPointF(puff.x - 0.3, puff.y - 0.3), puff.r, puff.r);
    }
    return canvas.Finish();
}
