#include "assets/pictures/PicturePainters.h"

#include <QLinearGradient>
#include <QPainter>

QImage PaintHoverFrame(int scale) {
    QImage image(20 * scale, 40 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    const QColor middle(150, 0, 0);
    const QColor end(255, 164, 176);
    // Each line is dark red in its middle and fades to pink toward both ends.
    const auto line = [&](QRectF rect, bool vertical) {
        QLinearGradient fade(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
        fade.setColorAt(0.0, end);
        fade.setColorAt(0.5, middle);
        fade.setColorAt(1.0, end);
        p.fillRect(rect, fade);
    };
    line(QRectF(0, 4, 20, 1), false);
    line(QRectF(0, 35, 20, 1), false);
    line(QRectF(4, 0, 1, 40), true);
    line(QRectF(15, 0, 1, 40), true);
    if (scale > 1) {
        // At twice the size each line has room for a bright inner edge toward the city it
        // frames, and the corners where the lines cross get a dark knot.
        const QColor inner(255, 120, 130);
        p.fillRect(QRectF(4.5, 4.5, 11, 0.5), inner);
        p.fillRect(QRectF(4.5, 35, 11, 0.5), inner);
        p.fillRect(QRectF(4.5, 4.5, 0.5, 31), inner);
        p.fillRect(QRectF(15, 4.5, 0.5, 31), inner);
        for (const QPointF& corner :
             {QPointF(4, 4), QPointF(15, 4), QPointF(4, 35), QPointF(15, 35)})
            p.fillRect(QRectF(corner, QSizeF(1, 1)), middle.darker(130));
    }
    return image;
}
