#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <initializer_list>

// Drawing steps shared by the sprites, in the sprite's own pixels.
inline void Block(QPainter& p, double x, double y, double w, double h, const QColor& colour) {
    p.fillRect(QRectF(x, y, w, h), colour);
}

// A filled box with a one-pixel outline.
inline void FramedBlock(QPainter& p, double x, double y, double w, double h, const QColor& fill,
                        const QColor& line) {
    p.fillRect(QRectF(x, y, w, h), line);
    p.fillRect(QRectF(x + 1, y + 1, w - 2, h - 2), fill);
}

inline void Shape(QPainter& p, const QPolygonF& points, const QColor& fill,
                  const QColor& line = QColor(), double lineWidth = 1.0) {
    p.setBrush(fill);
    if (line.isValid())
        p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPolygon(points);
    p.setPen(Qt::NoPen);
}

inline void Shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill,
                  const QColor& line = QColor(), double lineWidth = 1.0) {
    Shape(p, QPolygonF(QList<QPointF>(points)), fill, line, lineWidth);
}

inline void Stroke(QPainter& p, QPointF from, QPointF to, const QColor& colour,
                   double width = 1.0) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
}
