#include "assets/pictures/IconShapes.h"
#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/ShapesSvg.h"

#include <QPainter>

namespace {

// The scalable icon carries the design drawn for the largest PNG, whose coast band it matches.
constexpr int ScalableDesignPixels = 256;

void Fill(QPainter& p, const std::vector<FilledShape>& shapes) {
    p.setPen(Qt::NoPen);
    for (const FilledShape& shape : shapes) {
        p.setBrush(QColor(shape.colour));
        p.drawPath(shape.path);
    }
}

} // namespace

// The window picture: sharp edges in the icon's sixteen colours, with the map's grey ice in
// the corners.
QImage PaintWindowIcon(int scale) {
    const QList<QRgb> palette = IconPalette();
    const int pixels = IconUnits * scale;
    QImage drawn(pixels, pixels, QImage::Format_RGB32);
    drawn.fill(palette[0]);
    {
        QPainter p(&drawn);
        p.scale(static_cast<double>(pixels) / IconUnits, static_cast<double>(pixels) / IconUnits);
        Fill(p, IconShapes(pixels));
        Fill(p, IconIceCorners());
    }
    return drawn.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// Smooth edges only from 48 pixels up: the small sizes stay crisp. Straight (not
// premultiplied) alpha, as the PNG stores it, so a saved and reloaded icon is the same image.
QImage PaintApplicationIcon(int pixels) {
    QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing, pixels >= 48);
        p.scale(static_cast<double>(pixels) / IconUnits, static_cast<double>(pixels) / IconUnits);
        Fill(p, IconShapes(pixels));
    }
    return drawn.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ApplicationIconSvg() {
    return ShapesAsSvg(IconShapes(ScalableDesignPixels), IconUnits, ScalableDesignPixels);
}
