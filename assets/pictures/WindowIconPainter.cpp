#include "assets/pictures/MapGeography.h"
#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/TerritoryColours.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

namespace {

constexpr int IconSize = 32;

// The icon's sixteen colours: sea, ice, and a coast and a heart for each island.
QList<QRgb> IconPalette() {
    QList<QRgb> palette{qRgb(6, 24, 88), qRgb(28, 76, 176), qRgb(120, 128, 140),
                        qRgb(196, 202, 212)};
    for (int t = 1; t <= 6; ++t) {
        palette.push_back(TerritoryColours()[t].rim.rgb());
        palette.push_back(TerritoryColours()[t].centre.rgb());
    }
    return palette;
}

// A small copy of the map, drawn at `pixels` square: blue sea, grey corners and the six islands
// as coloured blobs. `smooth` softens the edges, which only the larger sizes want. The coast
// band keeps most of a pixel at the smallest size and stays thin at the largest.
void DrawIcon(QPainter& p, int pixels, bool smooth, const QList<QRgb>& palette) {
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    const double scale = static_cast<double>(pixels) / IconSize;
    p.scale(scale, scale);
    p.setBrush(QColor(palette[1]));
    p.drawEllipse(QRectF(3, 5, 26, 22));
    p.scale(IconSize / 761.0, IconSize / 417.0);
    for (const IceCorner& corner : IceCorners()) {
        const double sx = corner.corner.x() == 0 ? 1.0 : -1.0;
        const double sy = corner.corner.y() == 0 ? 1.0 : -1.0;
        const double reach = corner.reach * 1.1;
        const QPointF c = corner.corner;
        p.setBrush(QColor(palette[2]));
        p.drawPolygon(QPolygonF({c, c + QPointF(sx * reach, 0), c + QPointF(0, sy * reach)}));
        p.setBrush(QColor(palette[3]));
        p.drawPolygon(
            QPolygonF({c, c + QPointF(sx * reach * 0.6, 0), c + QPointF(0, sy * reach * 0.6)}));
    }
    const double mapUnitsPerPixel = 761.0 / pixels;
    const double coastStrokePixels = std::clamp(40.0 / mapUnitsPerPixel, 1.6, 8.0);
    for (int t = 1; t <= 6; ++t) {
        const QPainterPath outline = SmoothClosedCurve(Islands()[t].outline);
        p.setBrush(QColor(palette[2 + 2 * t]));
        p.drawPath(outline);
        QPainterPathStroker coast;
        coast.setWidth(coastStrokePixels * mapUnitsPerPixel);
        p.setBrush(QColor(palette[3 + 2 * t]));
        p.drawPath(outline.subtracted(coast.createStroke(outline)));
    }
}

} // namespace

// The window icon: sharp edges in the icon's sixteen colours.
QImage PaintWindowIcon(int scale) {
    const QList<QRgb> palette = IconPalette();
    QImage drawn(IconSize * scale, IconSize * scale, QImage::Format_RGB32);
    drawn.fill(palette[0]);
    {
        QPainter p(&drawn);
        DrawIcon(p, IconSize * scale, false, palette);
    }
    return drawn.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QImage PaintApplicationIcon(int pixels) {
    const QList<QRgb> palette = IconPalette();
    QImage drawn(pixels, pixels, QImage::Format_RGB32);
    drawn.fill(palette[0]);
    QPainter p(&drawn);
    DrawIcon(p, pixels, pixels >= 48, palette);
    return drawn;
}
