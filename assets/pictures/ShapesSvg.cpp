/*
 * Turns filled painter paths into the text of an SVG document. ShapesAsSvg writes the frame and
 * one path element per shape; PathData walks a path's elements into drawing commands, with Point
 * and Number formatting the coordinates.
 */
#include "assets/pictures/ShapesSvg.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace {

// A thousandth of a unit is far below a pixel at any size the icon is shown.
QString Number(double value) {
    // Three fixed decimals guarantee a point in the text, so stripping zeros can't eat into whole
    // numbers: 100.000 becomes 100, and 12.500 becomes 12.5.
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // A tiny negative such as -0.0004 rounds to -0.000 and is stripped to -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Point(const QPainterPath::Element& e) {
    return Number(e.x) + QLatin1Char(' ') + Number(e.y);
}

// SVG fills close every subpath, as the painter does.
QString PathData(const QPainterPath& path) {
    QStringList data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A new subpath closes the one before it; the last is closed after the loop.
            if (i > 0) data << QStringLiteral("Z");
            data << QStringLiteral("M") + Point(e);
            break;
        case QPainterPath::LineToElement:
            data << QStringLiteral("L") + Point(e);
            break;
        case QPainterPath::CurveToElement:
            // Qt stores a cubic curve as three consecutive elements, two control points and the
            // end point. All three are written here, and the index then skips the two data
            // elements.
            data << QStringLiteral("C") + Point(e) + QLatin1Char(' ') +
                        Point(path.elementAt(i + 1)) + QLatin1Char(' ') +
                        Point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!data.isEmpty()) data << QStringLiteral("Z");
    return data.join(QLatin1Char(' '));
}

} // namespace

QByteArray ShapesAsSvg(const std::vector<FilledShape>& shapes, int units, int pixels) {
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "width=\"%1\" height=\"%1\" viewBox=\"0 0 %2 %2\">\n")
               .arg(pixels)
               .arg(units);
    // Later shapes cover earlier ones, so the order must be kept.
    for (const FilledShape& shape : shapes) {
        if (shape.path.isEmpty()) continue;
        // The rule decides whether overlapping subpaths leave holes, so it has to follow the
        // path's own.
        const QString rule = shape.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                      : QStringLiteral("evenodd");
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(QColor(shape.colour).name(), rule, PathData(shape.path));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
