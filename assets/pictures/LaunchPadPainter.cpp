#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <QRadialGradient>

namespace {

const QColor Steel(30, 48, 136);
const QColor SteelLight(70, 100, 196);
const QColor TipLine(150, 186, 255);

// The launch tower on its four splayed legs, up to the top of its body at y 15.
void Tower(QPainter& p) {
    const double waist = 24.0;
    Stroke(p, {2.5, 40.0}, {8.0, waist}, Steel, 1.6);
    Stroke(p, {17.5, 40.0}, {12.0, waist}, Steel, 1.6);
    Stroke(p, {7.0, 40.0}, {9.2, waist}, Steel, 1.1);
    Stroke(p, {13.0, 40.0}, {10.8, waist}, Steel, 1.1);
    // Cross braces between the legs.
    Stroke(p, {4.2, 35.0}, {15.8, 35.0}, Steel, 1.0);
    Stroke(p, {6.0, 30.0}, {14.0, 30.0}, Steel, 1.0);
    Stroke(p, {4.2, 35.0}, {14.0, 30.0}, SteelLight, 0.8);
    Stroke(p, {15.8, 35.0}, {6.0, 30.0}, SteelLight, 0.8);
    // The body, narrowing upward.
    Shape(p, {{7.5, waist + 0.5}, {12.5, waist + 0.5}, {11.5, 15.5}, {8.5, 15.5}}, Steel);
    Stroke(p, {9.0, 23.0}, {11.0, 19.0}, SteelLight, 0.8);
    Stroke(p, {11.0, 23.0}, {9.0, 19.0}, SteelLight, 0.8);
    Block(p, 7, 24, 6, 1, SteelLight);
    if (HasFineDetail(p)) {
        // Rivets along the body and a hatch in it, the feet's base plates.
        for (double y = 17.0; y < 24.0; y += 1.5) {
            Block(p, 8.5, y, 0.5, 0.5, SteelLight);
            Block(p, 11.0, y, 0.5, 0.5, SteelLight);
        }
        Block(p, 9.5, 20.5, 1.0, 1.5, QColor(16, 26, 80));
        for (double x : {1.5, 6.0, 12.0, 16.5}) Block(p, x, 39.5, 2.0, 0.5, Steel);
        Stroke(p, {5.0, 32.5}, {15.0, 32.5}, SteelLight, 0.5);
    }
}

} // namespace

QImage PaintLaunchPad(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    Tower(p);
    // The thin, pointed tip with its pale outline.
    Shape(p, {{8.6, 15.6}, {10.0, 9.6}, {11.4, 15.6}}, Steel, TipLine, 0.7);
    return canvas.Finish();
}

QImage PaintLaunchPadWithMissile(int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    Tower(p);
    const QColor green(64, 176, 60);
    const QColor dark(18, 70, 20);
    // The warhead: a green V of fins around a pointed nose.
    Shape(p, {{4.5, 6.5}, {10.0, 15.5}, {15.5, 6.5}, {12.5, 6.5}, {10.0, 10.5}, {7.5, 6.5}}, green,
          dark, 0.9);
    Shape(p, {{8.5, 11.0}, {8.5, 5.0}, {10.0, 1.5}, {11.5, 5.0}, {11.5, 11.0}}, green, dark, 0.9);
    Block(p, 9.0, 5.0, 1.0, 5.0, QColor(150, 226, 130));
    if (HasFineDetail(p)) {
        // The warhead's seams and its red tip.
        Block(p, 8.5, 7.5, 3.0, 0.5, dark);
        Block(p, 8.5, 9.5, 3.0, 0.5, dark);
        Shape(p, {{9.5, 3.0}, {10.0, 1.75}, {10.5, 3.0}}, QColor(210, 40, 30));
    }
    return canvas.Finish();
}

QImage PaintSignalLight(int scale) {
    SpriteCanvas canvas(20, 15, scale);
    QPainter& p = canvas.Painter();
    const QColor brown(120, 72, 30);
    Stroke(p, {9.2, 11.0}, {7.8, 15.0}, brown, 1.1);
    Stroke(p, {10.8, 11.0}, {12.2, 15.0}, brown, 1.1);
    // The cross of light above the lamp.
    const QColor ray(255, 232, 40);
    Stroke(p, {10.0, 0.5}, {10.0, 8.0}, ray, 1.2);
    Stroke(p, {5.0, 4.5}, {15.0, 4.5}, ray, 1.2);
    Stroke(p, {7.5, 2.0}, {12.5, 7.0}, QColor(255, 244, 140), 0.8);
    Stroke(p, {12.5, 2.0}, {7.5, 7.0}, QColor(255, 244, 140), 0.8);
    QRadialGradient lamp(QPointF(9.6, 9.4), 2.4);
    lamp.setColorAt(0.0, QColor(236, 255, 150));
    lamp.setColorAt(1.0, QColor(150, 200, 30));
    p.setBrush(lamp);
    p.setPen(QPen(QColor(70, 90, 10), 0.8));
    p.drawEllipse(QPointF(10.0, 10.0), 2.2, 2.0);
    if (HasFineDetail(p)) {
        // The lamp's glass catches the light; its rim holds it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 255, 230));
        p.drawEllipse(QPointF(9.2, 9.3), 0.6, 0.5);
        Block(p, 8.0, 11.5, 4.0, 0.5, QColor(70, 90, 10));
        for (const QPointF& glint : {QPointF(10.0, 0.5), QPointF(5.0, 4.5), QPointF(15.0, 4.5)})
            p.drawEllipse(glint, 0.5, 0.5);
    }
    return canvas.Finish();
}

// The bomb in flight: a grey ball with a light centre inside a black outline, ringed by a
// pale halo so that it shows on the dark sea as on the land.
QImage PaintBomb(int scale) {
    SpriteCanvas canvas(10, 10, scale);
    QPainter& p = canvas.Painter();
    const bool fine = HasFineDetail(p);
    p.setBrush(QColor(236, 232, 214));
    p.drawEllipse(QPointF(5.0, 5.0), 4.6, 4.6);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(QPointF(5.0, 5.0), 3.8, 3.8);
    QRadialGradient ball(QPointF(4.2, 4.0), 3.6);
    ball.setColorAt(0.0, QColor(240, 240, 236));
    ball.setColorAt(0.5, QColor(150, 150, 156));
    ball.setColorAt(1.0, QColor(76, 76, 84));
    p.setBrush(ball);
    p.drawEllipse(QPointF(5.0, 5.0), fine ? 3.1 : 2.8, fine ? 3.1 : 2.8);
    if (fine) {
        // A band round the casing and the glint of the light on it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 60, 66), 0.5));
        p.drawArc(QRectF(1.75, 3.0, 6.5, 4.0), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 252, 246));
        p.drawEllipse(QPointF(3.9, 3.7), 0.6, 0.6);
    }
    return canvas.Finish();
}
