#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <QPainterPath>

namespace {

const QColor FlameRed(222, 34, 14);
const QColor FlameOrange(255, 136, 20);
const QColor FlameYellow(255, 232, 64);
const QColor FlameEdge(150, 20, 10);
const QColor FlameHeart(255, 250, 200);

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
    const bool fine = HasFineDetail(p);
    // Where the drawing has room, a dark red edge and a white-hot heart.
    if (fine) p.fillPath(Flame(base, width + 1.0, height + 0.5), FlameEdge);
    p.fillPath(Flame(base, width, height), FlameRed);
    if (withOrange) p.fillPath(Flame(base, width * 0.68, height * 0.72), FlameOrange);
    p.fillPath(Flame(base, width * 0.4, height * (withOrange ? 0.45 : 0.55)), FlameYellow);
    if (fine) p.fillPath(Flame(base, width * 0.18, height * 0.25), FlameHeart);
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
    // The flame stands two pixels above the picture's foot: on the help page the picture
    // sits just over a line of text, and the map shows it floating over its marker alike.
    LayeredFlame(p, {6.0, 17.0}, 9.5, 14.0, false);
    return canvas.Finish();
}

// Burning debris: charred planks and beams flung about, flames licking up from each, and
// sparks between them.
QImage PaintBurningDebris(int scale) {
    SpriteCanvas canvas(20, 17, scale);
    QPainter& p = canvas.Painter();
    const bool fine = HasFineDetail(p);
    const QColor darkRed(130, 16, 10);
    const QColor charred(48, 30, 20);
    const QColor ember(200, 60, 20);
    struct Fragment {
        QPolygonF corners;
        QPointF flame; // foot of the flame on the fragment's upper edge
        double height;
    };
    const Fragment fragments[] = {
        {QPolygonF({{1, 7}, {6.5, 5.5}, {7, 7.5}, {1.5, 9}}), {4.0, 6.5}, 5.0},
        {QPolygonF({{11, 3.5}, {13, 2.5}, {16, 8}, {14, 9}}), {13.0, 4.0}, 3.5},
        {QPolygonF({{3, 14}, {9, 13}, {9.5, 15.5}, {3.5, 16.5}}), {6.5, 13.5}, 5.0},
        {QPolygonF({{12, 14.5}, {18.5, 12.5}, {19, 14.5}, {12.5, 16.5}}), {16.0, 13.5}, 4.5},
    };
    for (const Fragment& fragment : fragments) {
        LayeredFlame(p, fragment.flame, 3.6, fragment.height, true);
        Shape(p, fragment.corners, charred, darkRed, 0.8);
        if (fine) {
            // The grain of the wood and its glowing edge.
            const QPointF a = fragment.corners[0];
            const QPointF b = fragment.corners[1];
            const QPointF c = fragment.corners[3];
            Stroke(p, a + (c - a) * 0.5, b + (c - a) * 0.5, ember, 0.5);
            Stroke(p, a, b, FlameOrange, 0.5);
        }
    }
    // Sparks flying.
    const QPointF sparks[] = {{9.0, 2.0}, {17.5, 3.0}, {9.5, 9.5}, {2.0, 2.5}, {11.0, 11.5}};
    int n = 0;
    for (const QPointF& spark : sparks) {
        p.setBrush(n++ % 2 ? FlameYellow : FlameOrange);
        p.drawEllipse(spark, fine ? 0.5 : 0.7, fine ? 0.5 : 0.7);
    }
    return canvas.Finish();
}
