/*
 * Sets up an antialiased painter on a transparent image, then turns the result into a hard-edged
 * sprite on white. All drawing through Painter() must come before Finish(), which ends the
 * painter.
 */
#include "assets/pictures/SpriteCanvas.h"

namespace {

// Pixels covered less than this are left to the background.
constexpr int CoverageThreshold = 100;

} // namespace

SpriteCanvas::SpriteCanvas(int width, int height, int scale)
    : image_(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.scale(scale, scale);
    painter_.setPen(Qt::NoPen);
}

QImage SpriteCanvas::Finish() {
    painter_.end();
    // Undoing the premultiplication gives edge pixels their full colour back: brown (132, 82, 38)
    // at half coverage is stored as about (66, 41, 19).
    const QImage drawn = image_.convertToFormat(QImage::Format_ARGB32);
    QImage sprite(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(in[x]) < CoverageThreshold) {
                out[x] = qRgb(255, 255, 255);
            } else {
                const QRgb c = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
                // Drawn white shifts slightly, or it would turn transparent.
                out[x] = c == qRgb(255, 255, 255) ? qRgb(252, 252, 250) : c;
            }
        }
    }
    return sprite;
}
