#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

namespace {

// One little figure, arms spread wide, drawn as a dark outline under a green stroke.
void Figure(QPainter& p, double x, const QColor& colour, double width) {
    const double grow = (width - 1.2) / 2;
    Stroke(p, {x - 4.6, 3.6}, {x, 6.0}, colour, width);
    Stroke(p, {x + 4.6, 3.6}, {x, 6.0}, colour, width);
    Stroke(p, {x, 5.0}, {x, 9.4}, colour, width + 0.5);
    Stroke(p, {x, 9.0}, {x - 2.6, 13.3}, colour, width);
    Stroke(p, {x, 9.0}, {x + 2.6, 13.3}, colour, width);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, 2.3), 1.5 + grow, 1.5 + grow);
}

} // namespace

QImage PaintPeople(int scale) {
    SpriteCanvas canvas(24, 14, scale);
    QPainter& p = canvas.Painter();
    const QColor outline(14, 70, 18);
    const QColor green(60, 196, 60);
    for (double x : {6.0, 18.0}) Figure(p, x, outline, 2.3);
    for (double x : {6.0, 18.0}) Figure(p, x, green, 1.2);
    return canvas.Finish();
}
