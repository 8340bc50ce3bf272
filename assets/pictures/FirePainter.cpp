#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <QPainterPath>

namespace {

const QColor FlameRed(222, 34, 14);
const QColor FlameOrange(255, 136, 20);
const QColor FlameYellow(255, 232, 64);

// A flame standing on `base`, `height` high and `width` wide, with three tongues.
QPainterPath Flame(QPointF base, double width, double height) {
    const double x0 = base.x() - width / 2;
    const double x1 = base.x() + width / 2;
    const double y = base.y();
    QPainterPath path;
    path.moveTo(x0 + width * 0.12, y);
    path.cubicTo(x0 - width * 0.05, y - height * 0.3, x0 + width * 0.05, y - height * 0.55,
                 x0 + width * 0.14, y - height * 0.62);
    path.cubicTo(x0 + width * 0.2, y - height * 0.42, x0 + width * 0.3, y - height * 0.4,
                 x0 + width * 0.34, y - height * 0.5);
    path.cubicTo(x0 + width * 0.34, y - height * 0.75, x0 + width * 0.46, y - height * 0.88,
                 base.x() + width * 0.02, y - height);
    path.cubicTo(x0 + width * 0.62, y - height * 0.8, x0 + width * 0.7, y - height * 0.62,
                 x0 + width * 0.66, y - height * 0.48);
    path.cubicTo(x0 + width * 0.76, y - height * 0.56, x0 + width * 0.86, y - height * 0.66,
                 x0 + width * 0.88, y - height * 0.76);
    path.cubicTo(x1 + width * 0.06, y - height * 0.5, x1, y - height * 0.2, x1 - width * 0.12, y);
    path.closeSubpath();
    return path;
}

void LayeredFlame(QPainter& p, QPointF base, double width, double height, bool withOrange) {
    p.setPen(Qt::NoPen);
    p.fillPath(Flame(base, width, height), FlameRed);
    if (withOrange) p.fillPath(Flame(base, width * 0.68, height * 0.72), FlameOrange);
    p.fillPath(Flame(base, width * 0.4, height * (withOrange ? 0.45 : 0.55)), FlameYellow);
}

} // namespace

QImage PaintLargeFire(int scale) {
    SpriteCanvas canvas(20, 33, scale);
    QPainter& p = canvas.Painter();
    LayeredFlame(p, {10.0, 33.0}, 15.0, 18.0, true);
    // A few sparks flying off the top.
    p.setBrush(FlameOrange);
    p.drawEllipse(QPointF(5.5, 16.0), 0.8, 0.8);
    p.drawEllipse(QPointF(15.0, 14.5), 0.7, 0.7);
    p.setBrush(FlameYellow);
    p.drawEllipse(QPointF(12.5, 13.5), 0.6, 0.6);
    return canvas.Finish();
}

QImage PaintSmallFire(int scale) {
    SpriteCanvas canvas(12, 19, scale);
    QPainter& p = canvas.Painter();
    LayeredFlame(p, {6.0, 19.0}, 9.5, 15.0, false);
    return canvas.Finish();
}

QImage PaintBurningDebris(int scale) {
    SpriteCanvas canvas(20, 17, scale);
    QPainter& p = canvas.Painter();
    const QColor darkRed(130, 16, 10);
    struct Fragment {
        QPolygonF corners;
        QColor colour;
    };
    const Fragment fragments[] = {
        {QPolygonF({{2, 2}, {5, 1}, {4.5, 4}}), FlameRed},
        {QPolygonF({{8, 3}, {11, 2.5}, {10.5, 5.5}, {8.5, 5}}), darkRed},
        {QPolygonF({{14, 1}, {17.5, 2}, {15.5, 4.5}}), FlameYellow},
        {QPolygonF({{3, 8}, {6.5, 7}, {6, 10.5}, {3.5, 10}}), darkRed},
        {QPolygonF({{11, 8}, {14, 9}, {12, 11}}), FlameRed},
        {QPolygonF({{16, 7}, {19, 8}, {18, 11}, {15.5, 10}}), FlameRed},
        {QPolygonF({{6.5, 13}, {9.5, 12}, {9, 15.5}}), FlameYellow},
        {QPolygonF({{13, 13}, {16.5, 13.5}, {15, 16}, {12.5, 15.5}}), darkRed},
        {QPolygonF({{8.5, 8}, {10, 7.5}, {9.8, 9.5}}), FlameYellow},
        {QPolygonF({{2.5, 13}, {4.5, 12.5}, {4, 14.5}}), FlameRed},
    };
    for (const Fragment& fragment : fragments) Shape(p, fragment.corners, fragment.colour);
    return canvas.Finish();
}
