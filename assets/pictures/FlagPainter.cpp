/*
 * Paints a territory's flag: a glow in its colour, then its name in white over a soft shadow. The
 * territory number indexes both the colour table and Names unchecked, so it must lie between 0 and
 * 6.
 */
#include "assets/pictures/ColourMath.h"
#include "assets/pictures/Lettering.h"
#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/TerritoryColours.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int FlagWidth = 97;
constexpr int FlagHeight = 65;
const char* const Names[7] = {"", "Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"};

} // namespace

QImage PaintFlag(int territory, int scale) {
    QImage image(FlagWidth * scale, FlagHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);

    // The island's colour, bright in the centre and darkening to near black at the edges.
    const TerritoryColour& colour = TerritoryColours()[territory];
    const Rgb centre = Mix(ToRgb(colour.centre), Rgb{255, 255, 255}, 0.12);
    // A unit circle, which the scaling below stretches into an ellipse of about 60 by 43 pixels in
    // half-axes. The flag's corners lie just outside it and take the last, darkest colour.
    QRadialGradient field(QPointF(0, 0), 1.0);
    field.setColorAt(0.0, ToColor(centre));
    field.setColorAt(0.45, colour.centre);
    field.setColorAt(0.8, ToColor(Scaled(ToRgb(colour.rim), 0.7)));
    field.setColorAt(1.0, ToColor(Scaled(ToRgb(colour.rim), 0.16)));
    p.save();
    p.translate(FlagWidth / 2.0, FlagHeight / 2.0);
    p.scale(FlagWidth * 0.62, FlagHeight * 0.66);
    p.fillRect(QRectF(-1, -1, 2, 2), field);
    p.restore();

    // The name in tall, narrow serif letters about 35 pixels high.
    const QFont font = NamedFont(QStringLiteral("Liberation Serif"), 40, true);
    QPainterPath name = TextOutline(QString::fromLatin1(Names[territory]), font);
    // Height and vertical centring come from a capital H, so names with descending letters keep
    // the same size and baseline as the rest.
    const QRectF capital = TextOutline(QStringLiteral("H"), font).boundingRect();
    const QRectF bounds = name.boundingRect();
    const double tall = 35.0 / capital.height();
    // Letters are narrowed to 0.72 of their upright scale, or further if the name would be wider
    // than 84 of the 97 pixels.
    const double narrow = std::min(tall * 0.72, 84.0 / bounds.width());
    QTransform place;
    // Points pass through these calls from last to first: centred on the origin, scaled, then
    // moved to the middle of the flag.
    place.translate(FlagWidth / 2.0, FlagHeight / 2.0);
    place.scale(narrow, tall);
    place.translate(-bounds.center().x(), -capital.center().y());
    name = place.map(name);
    p.fillPath(name.translated(1.0, 1.5), QColor(0, 0, 0, 150));
    p.fillPath(name, QColor(254, 254, 254));
    return image;
}
