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
    return image;
}
