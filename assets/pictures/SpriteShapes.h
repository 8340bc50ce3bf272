#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

// Drawing steps shared by the sprites, in the sprite's own pixels.

// One pixel of the picture being drawn, in the sprite's own pixels: 1 at the own size, 0.5 in
// the twice-size drawing. Details this fine exist only where the drawing has room for them.
inline double DevicePixel(const QPainter& p) {
    return 1.0 / p.worldTransform().m11();
}

inline bool HasFineDetail(const QPainter& p) {
    return DevicePixel(p) < 0.75;
}

// A straight line of whole device pixels from (x0, y0) to (x1, y1), both ends included:
// crisp at every size, never smeared over two columns.
inline void PixelLine(QPainter& p, double x0, double y0, double x1, double y1,
                      const QColor& colour) {
    const double unit = DevicePixel(p);
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / unit + 0.5);
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? static_cast<double>(i) / steps : 0.0;
        const double x = std::floor((x0 + (x1 - x0) * t) / unit + 1e-9) * unit;
        const double y = std::floor((y0 + (y1 - y0) * t) / unit + 1e-9) * unit;
        p.fillRect(QRectF(x, y, unit, unit), colour);
    }
}
inline void Block(QPainter& p, double x, double y, double w, double h, const QColor& colour) {
    p.fillRect(QRectF(x, y, w, h), colour);
}

// A filled box with a one-pixel outline.
inline void FramedBlock(QPainter& p, double x, double y, double w, double h, const QColor& fill,
                        const QColor& line) {
    p.fillRect(QRectF(x, y, w, h), line);
    p.fillRect(QRectF(x + 1, y + 1, w - 2, h - 2), fill);
}

inline void Shape(QPainter& p, const QPolygonF& points, const QBrush& fill,
                  const QColor& line = QColor(), double lineWidth = 1.0) {
    p.setBrush(fill);
    if (line.isValid())
        p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPolygon(points);
    p.setPen(Qt::NoPen);
}

inline void Shape(QPainter& p, std::initializer_list<QPointF> points, const QBrush& fill,
                  const QColor& line = QColor(), double lineWidth = 1.0) {
    Shape(p, QPolygonF(QList<QPointF>(points)), fill, line, lineWidth);
}

inline void Stroke(QPainter& p, QPointF from, QPointF to, const QColor& colour,
                   double width = 1.0) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
}
