/*
 * Paints the whole map in layers, from terrain up to lettering. PaintMap first measures each
 * island into a distance field, and PaintTerrain then computes every pixel from those fields and
 * seeded noise: sea, then land, then ice. Dots, speckles and names go on top through a painter
 * scaled to map pixels. The fields stay in device pixels, so each reading is divided by the scale
 * before it is compared with map distances.
 */
#include "assets/pictures/ColourMath.h"
#include "assets/pictures/DistanceField.h"
#include "assets/pictures/Lettering.h"
#include "assets/pictures/MapGeography.h"
#include "assets/pictures/Noise.h"
#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/TerritoryColours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <vector>

namespace {

constexpr int MapWidth = 761;
constexpr int MapHeight = 417;

const char* const IslandNames[7] = {"", "Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"};

const Rgb SeaBright{40, 104, 196};
const Rgb SeaDeep{8, 28, 92};
const Rgb Shallows{54, 138, 206};
const Rgb IcePale{190, 216, 238};
const Rgb IceShade{150, 180, 210};
const Rgb IceRidge{218, 236, 250};

// One island as the painter needs it: its signed distance to the coast in device pixels
// and how deep its interior reaches, for the shading from rim to centre.
struct IslandField {
    DistanceField field;
    double depth;
};

// Fills the smooth outline into a mask, derives the distance field from it and keeps the largest
// value as the depth. The field is in device pixels, the depth in map pixels.
IslandField MeasureIsland(const Island& island, int scale) {
    const int width = MapWidth * scale;
    const int height = MapHeight * scale;
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        // Without antialiasing each pixel is plainly in or out, which the two-valued `inside`
        // array needs.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(scale, scale);
        painter.fillPath(SmoothClosedCurve(island.outline), Qt::white);
    }
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            inside[static_cast<std::size_t>(y) * width + x] = row[x] >= 128 ? 1 : 0;
    }
    DistanceField field(inside, width, height);
    float deepest = 0.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) deepest = std::max(deepest, field.At(x, y));
    return {std::move(field), deepest / scale};
}

// How far a point lies inside a corner's ice, in map pixels; negative in the open sea.
double IceDepth(const IceCorner& corner, double x, double y) {
    // The ice edge is the diagonal where the two distances add up to the reach; dividing by the
    // root of 2 turns the shortfall into a distance square to that edge. With reach 100, a point
    // 30 across and 40 down lies 30 / 1.414 = 21.2 inside.
    const double along = std::abs(x - corner.corner.x()) + std::abs(y - corner.corner.y());
    return (corner.reach - along) / std::sqrt(2.0);
}

Rgb SeaAt(double x, double y, const Noise& swell) {
    const double dx = (x - 380.0) / 420.0;
    const double dy = (y - 212.0) / 250.0;
    // Distance from the middle of the sea, with 1.0 on an ellipse of half-axes 420 and 250. The
    // map's corner (0, 0) gives about 1.24, beyond the end of the blend.
    const double away = std::sqrt(dx * dx + dy * dy);
    Rgb sea = Mix(SeaBright, SeaDeep, SmoothStep(0.0, 1.0, away));
    sea = Scaled(sea, 1.0 + 0.07 * swell.Fractal(x, y, 46.0, 3));
    // Faint wave crests: long, thin streaks across the water.
    const double crest = swell.Fractal(x * 0.3 + 300.0, y * 1.6, 5.0, 2);
    if (crest > 0.5) sea = Mix(sea, Shallows, 0.3 * SmoothStep(0.5, 0.75, crest));
    return sea;
}

Rgb IceAt(double x, double y, double depth, const Noise& frost) {
    Rgb ice = Mix(IceShade, IcePale, 0.5 + 0.5 * frost.Fractal(x, y, 10.0, 3));
    // A brighter pressure ridge follows the edge of the ice.
    const double ridge = std::exp(-std::pow((depth - 4.0) / 3.0, 2.0));
    // The ridge is strongest 4 pixels in, falls to 0.37 of that at 7 and is nearly gone at 10,
    // where the floes may begin.
    ice = Mix(ice, IceRidge, 0.75 * ridge);
    // Cracks and darker floes further in.
    const double floe = frost.Fractal(x + 90.0, y - 40.0, 22.0, 2);
    if (depth > 10.0) ice = Mix(ice, IceShade, 0.3 * SmoothStep(0.1, 0.5, floe));
    return ice;
}

void PaintTerrain(QImage& image, int scale, const std::vector<IslandField>& fields) {
    const Noise coast(11);
    const Noise grain(23);
    const Noise swell(37);
    const Noise frost(53);
    const auto& colours = TerritoryColours();
    for (int py = 0; py < image.height(); ++py) {
        // Writing whole QRgb values needs an image with 32 bits a pixel, as PaintMap creates.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            // Sampling pixel centres in map units gives both scales the same noise pattern, so the
            // coasts agree.
            const double x = (px + 0.5) / scale;
            const double y = (py + 0.5) / scale;
            Rgb colour = SeaAt(x, y, swell);
            double landShare = 0.0;
            double iceShare = 0.0;

            int nearest = 0;
            double coastDepth = -1e9;
            for (int t = 1; t <= 6; ++t) {
                const double d = fields[t].field.At(px, py) / scale;
                // The noise below shifts a distance by at most 4.5 + 5 = 9.5, so an island more
                // than 16 pixels away cannot become land here and its noise need not be computed.
                if (d < -16.0) continue;
                // The offsets depend on t, so each island reads its own part of the noise and the
                // coasts do not repeat one another.
                const double rough = d + 4.5 * coast.Fractal(x + 131.0 * t, y - 57.0 * t, 22.0, 4) +
                                     5.0 * coast.Fractal(x - 71.0 * t, y + 33.0 * t, 55.0, 2);
                // The island reaching furthest over this point wins; on a tie the lower index
                // stays.
                if (rough > coastDepth) {
                    coastDepth = rough;
                    nearest = t;
                }
            }
            if (nearest != 0) {
                if (coastDepth < 0.0)
                    colour = Mix(colour, Shallows, 0.5 * std::exp(coastDepth / 4.0));
                const TerritoryColour& palette = colours[nearest];
                // The centre colour is reached at 85 percent of the depth, so at 34 pixels for a
                // depth of 40. Clamping also matters off the coast, where a negative base would
                // make std::pow return NaN.
                const double inland = Clamp01(coastDepth / (fields[nearest].depth * 0.85));
                Rgb land = Mix(ToRgb(palette.rim), ToRgb(palette.centre), std::pow(inland, 0.55));
                land = Scaled(land, 1.0 + 0.07 * grain.Fractal(x, y, 7.0, 3));
                // Gentle hills, lit from the upper left.
                const double slope = grain.Fractal(x - 1.0, y - 1.0, 24.0, 3) -
                                     grain.Fractal(x + 1.0, y + 1.0, 24.0, 3);
                land = Scaled(land, 1.0 + 0.8 * slope * SmoothStep(0.0, 6.0, coastDepth));
                land = Scaled(land, 0.86 + 0.14 * SmoothStep(0.0, 3.0, coastDepth));
                // Land fades in across 2.2 map pixels around the coast, which smooths the edge
                // without antialiasing. The share is needed again for the fine detail.
                landShare = SmoothStep(-1.1, 1.1, coastDepth);
                colour = Mix(colour, land, landShare);
            }

            for (const IceCorner& corner : IceCorners()) {
                // Ice comes after land and so covers any coast that reaches into a corner.
                const double depth = IceDepth(corner, x, y) + 2.5 * frost.Fractal(x, y, 9.0, 3);
                if (depth < -5.0) continue;
                // A shadow just outside the ice: brightness is 0.75 at its edge and back to 1.0 at
                // 5 pixels, where the test above stops, so no step shows.
                if (depth < 0.0) colour = Scaled(colour, 0.75 + 0.25 * (-depth / 5.0));
                const double ice = SmoothStep(-0.7, 0.7, depth);
                colour = Mix(colour, IceAt(x, y, depth, frost), ice);
                iceShare = std::max(iceShare, ice);
            }
            if (scale > 1) {
                // What only the twice-size map has room for: ripples glinting on the sea, the
                // grain of fields and rock on the land, the sparkle of the ice. Each lightens
                // or darkens all three channels alike, so every colour keeps its hue.
                const double ripple = SmoothStep(0.35, 0.8, swell.At(px * 0.3 + 1000.0, py * 1.2));
                const double rock = grain.At(px * 0.8 + 500.0, py * 0.8 + 500.0);
                const double glint = std::max(0.0, frost.At(px * 0.7, py * 0.7 + 300.0));
                // The sea, land and ice weights used below add up to 1, so the detail cross-fades
                // at coasts and ice edges.
                const double sea = (1.0 - landShare) * (1.0 - iceShare);
                const double lift = 34.0 * ripple * sea +
                                    26.0 * rock * landShare * (1.0 - iceShare) +
                                    24.0 * glint * iceShare;
                colour = {colour.r + lift, colour.g + lift, colour.b + lift};
            }
            row[px] = ToQRgb(colour);
        }
    }
}

// Small light and dark dots sprinkled over each island.
void SprinkleIslands(const QImage& terrain, QPainter& painter, int scale,
                     const std::vector<IslandField>& fields) {
    painter.setPen(Qt::NoPen);
    for (int t = 1; t <= 6; ++t) {
        const QRectF bounds = SmoothClosedCurve(Islands()[t].outline).boundingRect();
        Scatter scatter(100 + t);
        // One candidate for every 95 square map pixels of the bounding box; those that miss the
        // island are dropped, so fewer are drawn.
        const int count = static_cast<int>(bounds.width() * bounds.height() / 95.0);
        for (int i = 0; i < count; ++i) {
            // All random values are drawn before the test that may skip the dot, so a skipped
            // candidate does not shift the ones after it.
            const double x = scatter.Between(bounds.left(), bounds.right());
            const double y = scatter.Between(bounds.top(), bounds.bottom());
            const double radius = scatter.Between(0.55, 1.15);
            const bool light = scatter.Next() % 5 < 2;
            const int px = static_cast<int>(x * scale);
            const int py = static_cast<int>(y * scale);
            if (fields[t].field.At(px, py) / scale < 3.0) continue;
            // The colour comes from the untouched copy, so overlapping dots do not darken or
            // lighten each other's base.
            const Rgb under = FromQRgb(terrain.pixel(px, py));
            const Rgb dot = light ? Mix(under, Rgb{255, 250, 225}, 0.42) : Scaled(under, 0.58);
            painter.setBrush(ToColor(dot));
            painter.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

// White speckles over the ice.
void SpeckleIce(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    Scatter scatter(77);
    for (const IceCorner& corner : IceCorners()) {
        const int count = static_cast<int>(corner.reach * corner.reach / 30.0);
        const double sx = corner.corner.x() == 0 ? 1.0 : -1.0;
        const double sy = corner.corner.y() == 0 ? 1.0 : -1.0;
        for (int i = 0; i < count; ++i) {
            const double u = scatter.Between(0.0, corner.reach);
            const double v = scatter.Between(0.0, corner.reach);
            const double radius = scatter.Between(0.45, 1.0);
            const int alpha = static_cast<int>(scatter.Between(150, 255));
            // Candidates fill a square, but the ice is a triangle; this drops the half beyond the
            // diagonal and keeps a margin of 6 along the edge.
            if (u + v > corner.reach - 6.0) continue;
            painter.setBrush(QColor(255, 255, 255, alpha));
            painter.drawEllipse(QPointF(corner.corner.x() + sx * u, corner.corner.y() + sy * v),
                                radius, radius);
        }
    }
}

void LetterIslands(QPainter& painter) {
    const QFont font = NamedFont(QStringLiteral("Liberation Serif"), 21, true);
    for (int t = 1; t <= 6; ++t) {
        const QPainterPath name =
            TextOutline(QString::fromLatin1(IslandNames[t]), font).translated(Islands()[t].nameAt);
        painter.fillPath(name.translated(1.0, 1.2), QColor(10, 12, 30, 120));
        painter.fillPath(name, QColor(254, 254, 254));
    }
}

void LetterTitle(QPainter& painter) {
    const QFont font = NamedFont(QStringLiteral("Liberation Serif"), 60, true);
    QPainterPath title = TextOutline(QStringLiteral("Dravmoor"), font);
    const QRectF area = TitleArea();
    const QRectF bounds = title.boundingRect();
    // The smaller ratio fits both ways without distortion: 200 x 50 into 300 x 60 gives 1.5 and
    // 1.2, so 1.2.
    const double fit = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // QTransform applies the last call first: the title is centred on the origin, scaled, then
    // moved to the middle of the area.
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    title = place.map(title);

    painter.fillPath(title.translated(2.0, 2.5), QColor(4, 10, 40, 130));
    QPainterPathStroker stroker;
    stroker.setWidth(4.0);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The fill painted later hides the inner half of this stroke, leaving a border 2 map pixels
    // wide.
    painter.fillPath(stroker.createStroke(title), QColor(118, 48, 168));
    const QRectF placed = title.boundingRect();
    QLinearGradient fill(placed.topLeft(), placed.bottomLeft());
    fill.setColorAt(0.0, QColor(214, 236, 255));
    fill.setColorAt(1.0, QColor(140, 190, 242));
    painter.fillPath(title, fill);
}

} // namespace

QImage PaintMap(int scale) {
    std::vector<IslandField> fields;
    fields.reserve(7);
    // A dummy for entry 0 keeps fields[t] in step with Islands()[t].
    fields.push_back({DistanceField({0}, 1, 1), 0.0});
    for (int t = 1; t <= 6; ++t) fields.push_back(MeasureIsland(Islands()[t], scale));

    QImage image(MapWidth * scale, MapHeight * scale, QImage::Format_RGB32);
    PaintTerrain(image, scale, fields);
    const QImage terrain = image.copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    SprinkleIslands(terrain, painter, scale, fields);
    SpeckleIce(painter);
    LetterIslands(painter);
    LetterTitle(painter);
    return image;
}
